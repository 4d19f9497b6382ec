/*
 * Adds named records to the configuration and searches recorded drawings for the panel tests. The
 * searches run in drawing order, and those for a single op stop at the first match. The centring
 * checks work in whole pixels, so they accept one exact position.
 */
#include "panelview/PanelAreasFixture.h"

#include <gtest/gtest.h>

#include <memory>

#include "config/ConfigRecord.h"
#include "config/SystemConfigTable.h"

void CPanelAreasFixture::AddRecord(int section, const std::string& name)
{
    CSystemConfigTable& table = config.GetTable(section);
    // The table creates the element, so the record suits its section. It stays owned here and is
    // freed on return.
    std::unique_ptr<CConfigRecord> record(table.CreateElement());
    record->SetName(name);
    table.Add(*record);
}

namespace recorded {

std::vector<CDrawOp> OfKind(const std::vector<CDrawOp>& ops, CDrawOp::Kind kind)
{
    std::vector<CDrawOp> out;
    for (const CDrawOp& op : ops)
        if (op.kind == kind)
            out.push_back(op);
    return out;
}

std::vector<CRect> Rects(const std::vector<CDrawOp>& ops, CDrawOp::Kind kind)
{
    std::vector<CRect> out;
    for (const CDrawOp& op : ops)
        if (op.kind == kind)
            out.push_back(op.rect);
    return out;
}

std::vector<std::string> Texts(const std::vector<CDrawOp>& ops)
{
    std::vector<std::string> out;
    for (const CDrawOp& op : ops)
        if (op.kind == CDrawOp::kText)
            out.push_back(op.text);
    return out;
}

// The result points into ops, so the vector must outlive it and stay unchanged while it is used.
const CDrawOp* FindText(const std::vector<CDrawOp>& ops, const std::string& text)
{
    for (const CDrawOp& op : ops)
        if (op.kind == CDrawOp::kText && op.text == text)
            return &op;
    return nullptr;
}

const CDrawOp* FindShape(const std::vector<CDrawOp>& ops, CDrawOp::Kind kind, const CRect& rect)
{
    for (const CDrawOp& op : ops)
        if (op.kind == kind && op.rect == rect)
            return &op;
    return nullptr;
}

const CDrawOp& TextOp(const std::vector<CDrawOp>& ops, const std::string& text)
{
    // Static, because the returned reference must outlive the call. ADD_FAILURE records the
    // failure without leaving the function, so something still has to be returned.
    static const CDrawOp none {};
    const CDrawOp* op = FindText(ops, text);
    if (!op)
        ADD_FAILURE() << "no text \"" << text << "\" is drawn";
    return op ? *op : none;
}

const CDrawOp& ShapeOp(const std::vector<CDrawOp>& ops, CDrawOp::Kind kind, const CRect& rect)
{
    static const CDrawOp none {};
    const CDrawOp* op = FindShape(ops, kind, rect);
    if (!op)
        ADD_FAILURE() << "no shape of kind " << int(kind) << " at " << rect.left << "," << rect.top << " "
                      << rect.right << "," << rect.bottom << " is drawn";
    return op ? *op : none;
}

bool CentredIn(const CDrawOp& text, const CRect& rect)
{
    const int cx = text.rect.Width();
    const int cy = text.rect.Height();
    // Both halves are cut to whole numbers before the subtraction: a cell 15 high in a rectangle
    // from 0 to 40 must start at 20 - 7 = 13, where (40 - 15) / 2 would give 12. A cell as wide or
    // as high as the rectangle fails.
    return text.rect.left == (rect.left + rect.right) / 2 - cx / 2
        && text.rect.top == (rect.top + rect.bottom) / 2 - cy / 2 && cx < rect.Width() && cy < rect.Height();
}

bool TextCentredIn(const std::vector<CDrawOp>& ops, const std::string& text, const CRect& rect)
{
    const CDrawOp* op = FindText(ops, text);
    return op && CentredIn(*op, rect);
}

bool TwoLinesIn(const std::vector<CDrawOp>& ops, const std::string& line1, const std::string& line2,
    const CRect& rect, size_t from)
{
    // Writing i + 1 on the left keeps an empty recording from wrapping size() - 1. The two texts
    // must be adjacent ops, and the first such pair decides the result.
    for (size_t i = from; i + 1 < ops.size(); ++i) {
        const CDrawOp& a = ops[i];
        const CDrawOp& b = ops[i + 1];
        if (a.kind != CDrawOp::kText || b.kind != CDrawOp::kText || a.text != line1 || b.text != line2)
            continue;
        // Each band is one pixel higher than its cell, to pass the strict height check in
        // CentredIn. With cells 16 high in (0, 10, 100, 50), mid is 30, the bands are 13 to 30 and
        // 30 to 47, and the tops must be 13 and 30.
        const int mid = rect.top + rect.Height() / 2;
        return CentredIn(a, CRect(rect.left, mid - a.rect.Height() - 1, rect.right, mid))
            && CentredIn(b, CRect(rect.left, mid, rect.right, mid + b.rect.Height() + 1));
    }
    return false;
}

std::vector<std::pair<CPoint, CPoint>> Lines(const std::vector<CDrawOp>& ops, int penWidth)
{
    std::vector<std::pair<CPoint, CPoint>> out;
    for (const CDrawOp& op : ops)
        if (op.kind == CDrawOp::kLine && op.pen.width == penWidth)
            out.emplace_back(op.from, op.to);
    return out;
}

} // namespace recorded
