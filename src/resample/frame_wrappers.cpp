// Whole video frames: each plane resized through its dispatcher.
#include <rastrelle/resample.h>

namespace {

// The frame's descriptor with one plane's buffer.
IMG_PARAM PlaneOf(const IMG_PARAM& frame, unsigned char* bits, int pitch) {
    IMG_PARAM plane = frame;
    plane.pBits = bits;
    plane.nPitch = pitch;
    return plane;
}

bool FrameRegionUsable(const IMG_PARAM& dst) { return dst.nRoiWidth >= 2 && dst.nRoiHeight >= 2; }

// Chroma has no convolve kernel; the luma one gives the bilinear bytes, so the chroma of such
// a frame is resized bilinear rather than left as it was.
IMAGE_INTERPOLATION ChromaMode(IMAGE_INTERPOLATION mode) { return mode == INTERP_CONVOLVE ? INTERP_BILINEAR : mode; }

}  // namespace

// Planes 0, 2, 1 in that order; a plane its kernel refused is left as it was.
int ImageResizeYV12(const IMG_PARAM& src, unsigned char* pSrcPlane0, unsigned char* pSrcPlane1,
                    unsigned char* pSrcPlane2, int nSrcPitch0, int nSrcPitch1, int nSrcPitch2, const IMG_PARAM& dst,
                    unsigned char* pDstPlane0, unsigned char* pDstPlane1, unsigned char* pDstPlane2, int nDstPitch0,
                    int nDstPitch1, int nDstPitch2, IMAGE_INTERPOLATION mode, int nReserved) {
    if (!FrameRegionUsable(dst)) return 0;
    IMG_PARAM out = PlaneOf(dst, pDstPlane0, nDstPitch0);
    int done = ImageResizeY(PlaneOf(src, pSrcPlane0, nSrcPitch0), out, mode, nReserved);
    out = PlaneOf(dst, pDstPlane2, nDstPitch2);
    done |= ImageResizeUV(PlaneOf(src, pSrcPlane2, nSrcPitch2), out, ChromaMode(mode));
    out = PlaneOf(dst, pDstPlane1, nDstPitch1);
    done |= ImageResizeUV(PlaneOf(src, pSrcPlane1, nSrcPitch1), out, ChromaMode(mode));
    return done;
}

// Planes 0, 1, 3, 2 in that order.
int ImageResizeYV444(const IMG_PARAM& src, unsigned char* pSrcPlane0, unsigned char* pSrcPlane1,
                     unsigned char* pSrcPlane2, unsigned char* pSrcPlane3, int nSrcPitch0, int nSrcPitch1,
                     int nSrcPitch2, int nSrcPitch3, const IMG_PARAM& dst, unsigned char* pDstPlane0,
                     unsigned char* pDstPlane1, unsigned char* pDstPlane2, unsigned char* pDstPlane3, int nDstPitch0,
                     int nDstPitch1, int nDstPitch2, int nDstPitch3, IMAGE_INTERPOLATION mode) {
    if (!FrameRegionUsable(dst)) return 0;
    unsigned char* const srcPlanes[] = {pSrcPlane0, pSrcPlane1, pSrcPlane3, pSrcPlane2};
    const int srcPitches[] = {nSrcPitch0, nSrcPitch1, nSrcPitch3, nSrcPitch2};
    unsigned char* const dstPlanes[] = {pDstPlane0, pDstPlane1, pDstPlane3, pDstPlane2};
    const int dstPitches[] = {nDstPitch0, nDstPitch1, nDstPitch3, nDstPitch2};
    int done = 0;
    for (int i = 0; i < 4; ++i) {
        IMG_PARAM out = PlaneOf(dst, dstPlanes[i], dstPitches[i]);
        done |= ImageResizeY(PlaneOf(src, srcPlanes[i], srcPitches[i]), out, mode, 0);
    }
    return done;
}
