// Painting the panel view into an image for each panel type, against painting the same
// rectangles, rounded rectangles, ellipses, lines, texts and pictures with plain painter calls in
// the same run. Reports the view's time, the plain painting's time and their ratio.
#include <QImage>
#include <QPainter>

#include <benchmark/benchmark.h>

#include <optional>
#include <string>
#include <vector>

#include "bench/BenchTiming.h"
#include "bench/ui/BenchGui.h"
#include "config/ConfigSection.h"
#include "config/DocumentData.h"
#include "config/PanelButtonRec.h"
#include "config/RouterSrcRec.h"
#include "config/SystemConfigFile.h"
#include "editors/controls/ColorRef.h"
#include "panelview/Bitmap.h"
#include "panelview/DC.h"
#include "panelview/DorvanteView.h"
#include "panelview/FontCache.h"
#include "panelview/PainterTarget.h"
#include "panelview/PanelActions.h"
#include "panelview/RecordingTarget.h"
#include "platform/TextBoundary.h"

namespace {

using benchgui::GuiApplication;
using benchtiming::Seconds;

// The benchmark's argument is an index into this array, so the range given at the registration has
// to change along with the number of entries.
const char* const kTypes[] = { "QT7731_PANEL", "ZQTR_PANEL", "DLN_PANEL", "DLN_AUTO_PANEL", "RWK_AUTO_PANEL",
    "RWK_AUTO_REV2", "RWK_AUTO_EXTEND", "917b" };
constexpr int kPaints = 20;
constexpr int kWidth = 1000;
constexpr int kHeight = 700;

// The view's context needs an actions object. Painting is all that is measured here, so each
// action does nothing.
class NoActions : public IPanelActions {
public:
    void OpenRouterSources() override { }
    void OpenRouterSourcesTree() override { }
    void OpenButtonAssignments(const std::optional<std::string>&) override { }
    void OpenKeypadSettings() override { }
    void PostCommand(int) override { }
    void StartStartupDiscovery() override { }
};

// Sixteen panel buttons on sources with names of every label form.
void FillConfig(CSystemConfigFile& config)
{
    // The suffix i / 8 keeps the sixteen names distinct although the list has eight: i = 0 gives
    // "CAM10" and i = 8 gives "CAM11". Each button carries the name of the source added just
    // before it, which ties the two tables together.
    const char* names[] = { "CAM1", "CAM2", "VTR 12", "SAT_FEED", "NEWS", "ABCDEFGH", "STUDIO A", "GFX-1" };
    for (int i = 0; i < 16; ++i) {
        CRouterSrcRec source;
        source.SetName(names[i % 8] + std::to_string(i / 8));
        source.SetShortName("S" + std::to_string(i));
        config.GetTable(kSectionRouterSrc).Add(source);
        CPanelButtonRec button;
        button.SetName(source.GetName());
        config.GetTable(kSectionPanelButton).Add(button);
    }
}

// The plain painting of what the view drew: the same shapes and texts, each with one call.
void PaintPlain(QPainter& painter, const std::vector<CDrawOp>& ops, const std::vector<QString>& texts,
    const std::vector<QImage>& images)
{
    painter.setRenderHint(QPainter::Antialiasing, false);
    // Texts and images lie in lists of their own, in drawing order, so each index moves on only
    // when an operation of its kind is met. The texts must therefore come from the same operations
    // as are replayed here.
    size_t text = 0;
    size_t image = 0;
    for (const CDrawOp& op : ops) {
        // Qt's outline with a one-pixel pen reaches one pixel past the given width and height, so
        // both are reduced by one: a shape 10 wide is passed as 9 and covers 10 pixels.
        const QRect r(op.rect.left, op.rect.top, op.rect.Width() - 1, op.rect.Height() - 1);
        switch (op.kind) {
        case CDrawOp::kRectangle:
            painter.setBrush(ColorFromColorRef(op.brush.color));
            painter.drawRect(r);
            break;
        case CDrawOp::kRoundRect:
            painter.setBrush(ColorFromColorRef(op.brush.color));
            painter.drawRoundedRect(r, 5, 5);
            break;
        case CDrawOp::kEllipse:
            painter.setBrush(ColorFromColorRef(op.brush.color));
            painter.drawEllipse(r);
            break;
        case CDrawOp::kLine:
            painter.drawLine(op.from.x, op.from.y, op.to.x, op.to.y);
            break;
        case CDrawOp::kText:
            painter.setFont(CFontCache::Instance().QtFont(op.font));
            // drawText at a point takes the baseline, not the top of the text, hence the step down
            // from the top of the rectangle.
            painter.drawText(op.rect.left, op.rect.top + 12, texts[text++]);
            break;
        case CDrawOp::kBitmap:
            // Here op.from is the corner inside the picture to copy from. The part taken has the
            // size of the target rectangle, so nothing is scaled.
            painter.drawImage(QPoint(op.rect.left, op.rect.top), images[image++],
                QRect(op.from.x, op.from.y, op.rect.Width(), op.rect.Height()));
            break;
        }
    }
}

void BM_PanelViewVsPlainPainter(benchmark::State& state)
{
    if (!GuiApplication()) {
        state.SkipWithError("no user interface");
        return;
    }
    const char* type = kTypes[state.range(0)];
    CDocumentData doc;
    CSystemConfigFile config;
    FillConfig(config);
    doc.m_strPanelType = type;
    NoActions actions;
    CDorvanteView view(CPanelContext { doc, config, [] { return nullptr; }, actions, false });

    // What one paint draws, for the plain painting.
    CRecordingTarget recording;
    {
        // One untimed paint into the recording target yields the list of operations that the plain
        // side replays. The panel type and the buttons are set by now, so the list belongs to the
        // type under test.
        CDC dc(recording);
        view.OnDraw(dc, CRect(0, 0, kWidth, kHeight));
    }
    // Converting the texts and loading the pictures happens once here, which keeps both out of the
    // plain painting's time.
    std::vector<QString> texts;
    std::vector<QImage> images;
    for (const CDrawOp& op : recording.Ops()) {
        if (op.kind == CDrawOp::kText)
            texts.push_back(text::ToQt(op.text));
        CBitmap bitmap;
        // The kind is tested first, so LoadBitmap is called for bitmap operations only.
        if (op.kind == CDrawOp::kBitmap && bitmap.LoadBitmap(op.bitmapId))
            images.push_back(bitmap.Image());
    }

    // Both paint over the same white image: the time is the painting's alone.
    QImage image(kWidth, kHeight, QImage::Format_RGB32);
    // A new QImage of a given size has undefined pixels until it is filled.
    image.fill(Qt::white);
    double viewSeconds = 0;
    double plainSeconds = 0;
    for (auto _ : state) {
        viewSeconds += Seconds([&] {
            // Each pass makes its own painter, target and CDC, so their setup is part of the
            // view's time. They are destroyed in reverse order, the painter last, which ends
            // painting on the image before the next painter opens it.
            for (int i = 0; i < kPaints; ++i) {
                QPainter painter(&image);
                CPainterTarget target(painter);
                CDC dc(target);
                view.OnDraw(dc, CRect(0, 0, kWidth, kHeight));
            }
        });
        plainSeconds += Seconds([&] {
            for (int i = 0; i < kPaints; ++i) {
                // A new painter for each pass here too, so no brush or font carries over from the
                // pass before.
                QPainter painter(&image);
                PaintPlain(painter, recording.Ops(), texts, images);
            }
        });
        benchmark::DoNotOptimize(image.constBits());
    }
    state.SetLabel(type);
    state.counters["ops"] = double(recording.Ops().size());
    benchtiming::ReportRatio(
        state, "view_ms", viewSeconds, "plain_ms", plainSeconds, benchtiming::kMilliseconds);
}

} // namespace

// Both ends of the range are included, giving eight runs, one for each entry of kTypes. No manual
// time is set, so the benchmark's own time covers both paintings; the counters hold them apart.
BENCHMARK(BM_PanelViewVsPlainPainter)->DenseRange(0, 7)->Unit(benchmark::kMillisecond);
