// The colour models of the hue and saturation rows lane by lane, written once for both vector
// forms: FCColor::RGBtoHLS, the scaling, and FCColor::HLStoRGB, with the same double
// operations in the same order as the scalar functions and branches chosen by masks. Each
// form includes this inside its own unnamed namespace, after its Lanes type and the operations
// on it (All, Select, Less, NotAbove, Equal, Add, Sub, Mul, Div, Max, Min, Floor), with
// RASTRELLE_LANE_FORM defined as the attribute its functions carry.
//
// No include guard: every form has its own copy.

// The fold of a negative hue by a whole turn, in RGBtoHLS and HLStoRGB alike.
RASTRELLE_LANE_FORM inline Lanes UpFolded(Lanes h) { return Select(Less(h, All(0.0)), Add(h, All(1.0)), h); }

struct Hls {
    Lanes hue, lightness, saturation;
};

// FCColor::RGBtoHLS of units r, g and b.
RASTRELLE_LANE_FORM inline Hls ToHls(Lanes r, Lanes g, Lanes b) {
    const Lanes max = Max(Max(r, g), b);
    const Lanes min = Min(Min(r, g), b);
    const Lanes lightness = Mul(All(0.5), Add(max, min));
    const Lanes grey = Equal(max, min);
    const Lanes d = Sub(max, min);
    const Lanes lower = Less(lightness, All(0.5));
    const Lanes saturation = Div(d, Select(lower, Add(max, min), Sub(Sub(All(2.0), max), min)));
    const Lanes redTop = Equal(r, max);
    const Lanes greenTop = Equal(g, max);
    const Lanes q = Div(Select(redTop, Sub(g, b), Select(greenTop, Sub(b, r), Sub(r, g))), d);
    Lanes hue = Select(redTop, q, Add(q, Select(greenTop, All(2.0), All(4.0))));
    hue = UpFolded(Div(hue, All(6.0)));
    const Lanes zero = All(0.0);
    return Hls{Select(grey, zero, hue), lightness, Select(grey, zero, saturation)};
}

// The effect's scaling of hue and saturation, in place, and the fold of hues that HLStoRGB's
// own fold does not reach.
RASTRELLE_LANE_FORM inline void Scale(Hls& hls, const HueSaturationScale& scale) {
    if (scale.huePercent != kUnchanged) hls.hue = Div(Mul(All(scale.huePercent), hls.hue), All(100.0));
    if (scale.satPercent != kUnchanged)
        hls.saturation = Div(Mul(All(scale.satPercent), hls.saturation), All(100.0));
    if (scale.huePercent > kLargestUnfoldedPercent) {
        const Lanes folds = Less(All(kLastFoldedHue), Add(hls.hue, All(kOneThird)));
        hls.hue = Select(folds, Sub(hls.hue, Floor(hls.hue)), hls.hue);
    }
}

// HLStoRGB's two levels of a colour. A saturation of 0 gives m1 = m2 = L exactly, and every
// piece of a channel is then L: the grey that HLStoRGB returns for it comes out of the
// channels themselves.
struct Levels {
    Lanes m1, m2;
};

RASTRELLE_LANE_FORM inline Levels LevelsOf(const Hls& hls) {
    const Lanes l = hls.lightness, s = hls.saturation;
    const Lanes m2 = Select(NotAbove(l, All(0.5)), Mul(Add(s, All(1.0)), l), Sub(Add(s, l), Mul(l, s)));
    return Levels{Sub(Add(l, l), m2), m2};
}

// One channel of FCColor::HLStoRGB for a hue of 0 or more (that is, all but blue's, which
// UpFolded takes first): the hue folded down from 1..2, then the last of the four pieces whose
// test passes, tried from the last to the first. The rising and the falling piece are one
// expression of the hue or of 2/3 less it, so it is worked out once.
[[gnu::always_inline]] RASTRELLE_LANE_FORM inline Lanes Channel(const Levels& levels, Lanes h) {
    const Lanes m1 = levels.m1, m2 = levels.m2;
    h = Select(Less(All(1.0), h), Sub(h, All(1.0)), h);
    const Lanes rising = Less(h, All(kRisingEnd));
    const Lanes along = Select(rising, h, Sub(All(kTwoThirds), h));
    const Lanes ramp = Add(Mul(Mul(Sub(m2, m1), along), All(6.0)), m1);
    Lanes value = Select(Less(h, All(kFallingEnd)), ramp, m1);
    value = Select(Less(h, All(kTopEnd)), m2, value);
    return Select(rising, ramp, value);
}

// The red, green or blue unit of HLStoRGB for a hue and its levels: the channels of red and
// blue take the hue a third of a turn on and back.
RASTRELLE_LANE_FORM inline Lanes RedOf(Lanes hue, const Levels& levels) {
    return Channel(levels, Add(hue, All(kOneThird)));
}

RASTRELLE_LANE_FORM inline Lanes GreenOf(Lanes hue, const Levels& levels) { return Channel(levels, hue); }

RASTRELLE_LANE_FORM inline Lanes BlueOf(Lanes hue, const Levels& levels) {
    return Channel(levels, UpFolded(Sub(hue, All(kOneThird))));
}
