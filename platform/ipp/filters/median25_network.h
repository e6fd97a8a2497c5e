// The median of 25 values held as five columns of five, each column already sorted: s[r][c] is
// rank r of column c. Made by scripts/median25_network.py, which proves it on every input: the
// ranks are sorted across the columns too (the columns stay sorted), which leaves 13 values that
// can still be the median, their middle one; a merge-exchange network selects it, without the
// comparisons the two sorts already settle and without every result the median does not use.
#pragma once

namespace kxipp::median {

// Each column must come in ascending order, s[0][c] the smallest, as SortColumns with a count of 5
// leaves it; otherwise the values dropped below could include the median. Only Min and Max are
// used, so every byte lane is worked out on its own and without branches.
template <class O>
typename O::V Median25OfSortedColumns(const typename O::V (&s)[5][5]) {
    using V = typename O::V;
    // Of the five column minima only the two largest can be the median: the third largest already
    // has 15 values, itself included, that are not below it. t9 is the largest and t10 the second.
    // With 7, 3, 9, 1, 5 the steps give t1 = 7, t5 = 9, t7 = 5 and t8 = 7, hence t9 = 9 and t10 =
    // 7.
    const V t0 = O::Min(s[0][0], s[0][1]);
    const V t1 = O::Max(s[0][0], s[0][1]);
    const V t2 = O::Min(s[0][3], s[0][4]);
    const V t3 = O::Max(s[0][3], s[0][4]);
    const V t4 = O::Min(s[0][2], t3);
    const V t5 = O::Max(s[0][2], t3);
    const V t6 = O::Max(t4, t2);
    const V t7 = O::Max(t0, t6);
    const V t8 = O::Min(t1, t5);
    const V t9 = O::Max(t1, t5);
    const V t10 = O::Max(t8, t7);
    // The second ranks keep their three largest: t23, t25 and t26, in falling order.
    const V t11 = O::Min(s[1][0], s[1][1]);
    const V t12 = O::Max(s[1][0], s[1][1]);
    const V t13 = O::Min(s[1][3], s[1][4]);
    const V t14 = O::Max(s[1][3], s[1][4]);
    const V t15 = O::Min(s[1][2], t14);
    const V t16 = O::Max(s[1][2], t14);
    const V t17 = O::Min(t15, t13);
    const V t18 = O::Max(t15, t13);
    const V t19 = O::Min(t11, t18);
    const V t20 = O::Max(t11, t18);
    const V t21 = O::Max(t19, t17);
    const V t22 = O::Min(t12, t16);
    const V t23 = O::Max(t12, t16);
    const V t24 = O::Min(t22, t20);
    const V t25 = O::Max(t22, t20);
    const V t26 = O::Max(t24, t21);
    // The middle ranks lose both their smallest and their largest value, leaving t41, t42 and t40
    // in rising order.
    const V t27 = O::Min(s[2][0], s[2][1]);
    const V t28 = O::Max(s[2][0], s[2][1]);
    const V t29 = O::Min(s[2][3], s[2][4]);
    const V t30 = O::Max(s[2][3], s[2][4]);
    const V t31 = O::Min(s[2][2], t30);
    const V t32 = O::Max(s[2][2], t30);
    const V t33 = O::Min(t31, t29);
    const V t34 = O::Max(t31, t29);
    const V t35 = O::Min(t27, t34);
    const V t36 = O::Max(t27, t34);
    const V t37 = O::Max(t35, t33);
    const V t38 = O::Min(t28, t32);
    const V t39 = O::Min(t38, t36);
    const V t40 = O::Max(t38, t36);
    const V t41 = O::Min(t39, t37);
    const V t42 = O::Max(t39, t37);
    // From here the choice mirrors the first rows: the fourth ranks keep their three smallest,
    // t53, t57 and t58 in rising order.
    const V t43 = O::Min(s[3][0], s[3][1]);
    const V t44 = O::Max(s[3][0], s[3][1]);
    const V t45 = O::Min(s[3][3], s[3][4]);
    const V t46 = O::Max(s[3][3], s[3][4]);
    const V t47 = O::Min(s[3][2], t46);
    const V t48 = O::Max(s[3][2], t46);
    const V t49 = O::Min(t47, t45);
    const V t50 = O::Max(t47, t45);
    const V t51 = O::Min(t43, t50);
    const V t52 = O::Max(t43, t50);
    const V t53 = O::Min(t51, t49);
    const V t54 = O::Max(t51, t49);
    const V t55 = O::Min(t44, t48);
    const V t56 = O::Min(t55, t52);
    const V t57 = O::Min(t56, t54);
    const V t58 = O::Max(t56, t54);
    // The column maxima keep their two smallest, t69 and then t73, which makes 2 + 3 + 3 + 3 + 2 =
    // 13 candidates.
    const V t59 = O::Min(s[4][0], s[4][1]);
    const V t60 = O::Max(s[4][0], s[4][1]);
    const V t61 = O::Min(s[4][3], s[4][4]);
    const V t62 = O::Max(s[4][3], s[4][4]);
    const V t63 = O::Min(s[4][2], t62);
    const V t64 = O::Max(s[4][2], t62);
    const V t65 = O::Min(t63, t61);
    const V t66 = O::Max(t63, t61);
    const V t67 = O::Min(t59, t66);
    const V t68 = O::Max(t59, t66);
    const V t69 = O::Min(t67, t65);
    const V t70 = O::Max(t67, t65);
    const V t71 = O::Min(t60, t64);
    const V t72 = O::Min(t71, t68);
    const V t73 = O::Min(t72, t70);
    // Selects the seventh of the 13. Where both Min and Max of a pair are taken, both values stay
    // in play; where only one is, the other value is discarded.
    const V t74 = O::Min(t73, t10);
    const V t75 = O::Max(t73, t10);
    const V t76 = O::Min(t53, t25);
    const V t77 = O::Max(t53, t25);
    const V t78 = O::Min(t75, t23);
    const V t79 = O::Min(t9, t78);
    const V t80 = O::Max(t9, t78);
    const V t81 = O::Min(t69, t77);
    const V t82 = O::Max(t69, t77);
    const V t83 = O::Max(t74, t41);
    // The first discard: the larger of the two is too high to be the median. Up to t107 six values
    // are dropped from above and six from below, so changing a lone Min or Max upsets that
    // balance.
    const V t84 = O::Max(t76, t26);
    const V t85 = O::Min(t79, t57);
    const V t86 = O::Max(t79, t57);
    const V t87 = O::Min(t81, t42);
    const V t88 = O::Max(t81, t42);
    const V t89 = O::Min(t80, t58);
    const V t90 = O::Min(t82, t40);
    const V t91 = O::Min(t83, t89);
    const V t92 = O::Max(t83, t89);
    const V t93 = O::Min(t91, t85);
    const V t94 = O::Max(t91, t85);
    const V t95 = O::Min(t84, t87);
    const V t96 = O::Max(t84, t87);
    const V t97 = O::Min(t86, t92);
    const V t98 = O::Max(t86, t92);
    const V t99 = O::Min(t88, t90);
    const V t100 = O::Max(t88, t90);
    const V t101 = O::Max(t93, t95);
    const V t102 = O::Max(t94, t96);
    const V t103 = O::Min(t97, t99);
    const V t104 = O::Min(t98, t100);
    const V t105 = O::Max(t101, t103);
    const V t106 = O::Min(t102, t104);
    // Two candidates are left by now, and the larger is the median.
    const V t107 = O::Max(t106, t105);
    return t107;
}

}  // namespace kxipp::median
