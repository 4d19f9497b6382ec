#pragma once

class CBitmap;
struct CDrawOp;

// Where a device context's operations go: a painter on a window, an image or a printer, or a
// recording for tests.
class IDrawTarget {
public:
    virtual ~IDrawTarget() = default;
    // bitmap is set for kBitmap operations.
    virtual void Execute(const CDrawOp& op, const CBitmap* bitmap) = 0;
};
