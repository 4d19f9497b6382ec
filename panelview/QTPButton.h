#pragma once

#include <QAbstractButton>
#include <QPixmap>
#include <QString>

#include <cstdint>

class QRect;

// A lamp-lit panel key: a face of up to three text lines, each with its own colour and font,
// a lamp that lights the upper part of the face, and state pictures for the face and the lamp.
// The left button never presses it; a right press and a left double click are reported to
// the owner with the key's id. Colours are 0x00BBGGRR values.
class CQTPButton : public QAbstractButton {
    Q_OBJECT
public:
    enum { kLineCount = 3, kStateCount = 3 };
    static constexpr uint32_t kWhite = 0x00FFFFFF;

    // The font of one text line: face name, weight (400 normal, 700 bold) and cell height.
    struct CLineFont {
        QString face = QStringLiteral("MS Sans Serif");
        int weight = 400;
        int height = 10;
        bool operator==(const CLineFont&) const = default;
    };

    // Everything that makes up the key apart from its window and whether its tool tip is
    // active (the tool tip's text and mode are part of it); copying a key copies this.
    struct CFace {
        int id = 0;
        QString lines[kLineCount];
        uint32_t lineColors[kLineCount] = { 0, 0, 0 };
        CLineFont lineFonts[kLineCount];
        QString toolTipText;
        int toolTipMode = 0;
        int lampState = 0;
        int faceState = 0;
        QPixmap lampBitmaps[kStateCount];
        QPixmap faceBitmaps[kStateCount];
        int margins[4] = { 2, 2, -1, -1 };
        bool lampOn = false;
        bool colorFace = false;
        uint32_t lampColor = kWhite;
        uint32_t faceColor = kWhite;
    };

    explicit CQTPButton(QWidget* parent = nullptr);
    ~CQTPButton() override;

    // Takes over every setting of other, the tool tip's text and mode included, except its
    // window and whether its tool tip is active, and redraws.
    void CopyFrom(const CQTPButton& other);
    const CFace& Face() const { return m_face; }

    // Places the key in parent at rect with the given id, once: false when it was already
    // placed or no parent is given. The caption is not shown; the key draws its own lines.
    bool Create(const QString& caption, const QRect& rect, QWidget* parent, int id);
    int GetId() const { return m_face.id; }

    // Line 1 to 3; other line numbers are ignored. Each setter redraws the key.
    void SetLineText(int line, const QString& text);
    void SetLineColor(int line, uint32_t color);
    void SetLineColors(uint32_t color);
    void SetLineFont(int line, const QString& face, int weight, int height);

    // States 0 to 2 select the lamp and face pictures; the key redraws only on a change.
    void SetStates(int lampState, int faceState);
    int GetLampState() const { return m_face.lampState; }
    int GetFaceState() const { return m_face.faceState; }
    // The pictures of one lamp or face state (0 to 2).
    void SetLampBitmap(int state, const QPixmap& bitmap);
    void SetFaceBitmap(int state, const QPixmap& bitmap);

    // Paints the face in faceColor instead of the pictures; the lamp is lit in lampColor
    // unless that is white.
    void SetColors(uint32_t lampColor, uint32_t faceColor);

    // Shows text as the tool tip of the three line regions while active; mode is kept with it.
    void SetToolTipText(const QString& text, int mode, bool activate);
    bool IsToolTipActive() const { return m_bToolTipActive; }

    // Moves the key to (left, top, right, bottom), puts it below its siblings and redraws it.
    void SetPosition(int left, int top, int right, int bottom);

    // The band of the face that the lamp lights: the upper half, a little more while pressed.
    QRect LampRect() const;
    // The band in which line 1 to 3 is drawn for the lines that the key shows now; empty for
    // a line that is not shown.
    QRect LineRect(int line) const;

signals:
    // A right press: the key's id and 1 when the press was in the upper half, else 0.
    void RightPressed(int id, int upperHalf);
    // A left double click: the key's id and 0.
    void LeftDoubleClicked(int id, int unused);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    bool event(QEvent* event) override;

private:
    static bool ValidLine(int line) { return line >= 1 && line <= kLineCount; }
    static bool ValidState(int state) { return state >= 0 && state < kStateCount; }
    void PaintFace(class QPainter& painter, uint32_t color, const QRect& rect) const;
    void PaintLines(QPainter& painter) const;

    CFace m_face;
    bool m_bCreated = false;
    bool m_bToolTipActive = false;
};
