#pragma once

#include <vector>

#include "panelview/DrawOp.h"
#include "panelview/DrawTarget.h"

// Keeps a device context's operations, in order, instead of drawing them.
class CRecordingTarget : public IDrawTarget {
public:
    void Execute(const CDrawOp& op, const CBitmap* bitmap) override { m_ops.push_back(op); }

    const std::vector<CDrawOp>& Ops() const { return m_ops; }
    void Clear() { m_ops.clear(); }

private:
    std::vector<CDrawOp> m_ops;
};
