#include "support/ui/DialogDriver.h"

#include <QApplication>
#include <QDir>
#include <QListWidget>
#include <QPixmap>
#include <QPointer>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <vector>

#include "editors/controls/ZVListCtrl.h"
#include "support/ui/GridDriver.h"

namespace dialogdriver {

void Open(QDialog& dialog)
{
    dialog.show();
    QApplication::setActiveWindow(&dialog);
    (void)QTest::qWaitForWindowActive(&dialog);
    griddriver::Flush();
}

void Click(QDialog& dialog, QDialogButtonBox::StandardButton which)
{
    QPushButton* button = Child<QDialogButtonBox>(dialog)->button(which);
    if (!button) {
        ADD_FAILURE() << dialog.windowTitle().toStdString() << " has no such button: " << int(which);
        return;
    }
    button->click();
}

void Ok(QDialog& dialog)
{
    Click(dialog, QDialogButtonBox::Ok);
    griddriver::Flush();
}

void End(QDialog& dialog, bool ok)
{
    if (ok)
        Ok(dialog);
    if (dialog.isVisible())
        dialog.reject();
}

void Cancel(QDialog& dialog)
{
    Click(dialog, QDialogButtonBox::Cancel);
    griddriver::Flush();
}

namespace {

    // The checks given to OnNextModal that have not run yet, and the object their timers hang
    // on: a test that ends with one waiting fails, and its timer dies with the test.
    int pendingChecks = 0;
    QObject* checkOwner = nullptr;
    // The stand-ins Child gave for children that were not there.
    std::vector<QPointer<QObject>> standIns;

    class CModalCheckWatch : public ::testing::EmptyTestEventListener {
        void OnTestEnd(const ::testing::TestInfo&) override
        {
            if (pendingChecks > 0)
                ADD_FAILURE() << pendingChecks << " check(s) on a modal dialog never ran: no dialog opened";
            pendingChecks = 0;
            delete checkOwner;
            checkOwner = nullptr;
            for (const QPointer<QObject>& standIn : standIns)
                delete standIn.data();
            standIns.clear();
        }
    };

} // namespace

void KeepUntilTestEnd(QObject* standIn)
{
    standIns.emplace_back(standIn);
}

void WatchModalChecks()
{
    ::testing::UnitTest::GetInstance()->listeners().Append(new CModalCheckWatch);
}

void OnNextModal(const std::function<void(QWidget*)>& check)
{
    if (!checkOwner)
        checkOwner = new QObject;
    ++pendingChecks;
    // A dialog modal already (the one whose check asks for the next) is not the next one.
    QPointer<QWidget> before = QApplication::activeModalWidget();
    QTimer::singleShot(0, checkOwner, [check, before] {
        --pendingChecks;
        QWidget* dialog = QApplication::activeModalWidget();
        ASSERT_TRUE(dialog) << "no modal dialog opened";
        ASSERT_NE(dialog, before.data()) << "no new modal dialog opened";
        // The timer may run before the dialog is active; its grids open no editors until then.
        QApplication::setActiveWindow(dialog);
        (void)QTest::qWaitForWindowActive(dialog);
        check(dialog);
    });
}

void WhileModal(const std::function<void()>& act, const std::function<void(QDialog*)>& work)
{
    QWidget* const before = QApplication::activeModalWidget(); // a dialog that act runs in
    QTimer watch;
    watch.setInterval(0);
    QObject::connect(&watch, &QTimer::timeout, [&] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!dialog || dialog == before || !dialog->isVisible())
            return;
        watch.stop();
        (void)QTest::qWaitForWindowExposed(dialog);
        griddriver::Flush();
        work(dialog);
        if (dialog->isVisible())
            dialog->reject();
    });
    watch.start();
    act();
    for (int i = 0; i < 5; ++i)
        QApplication::processEvents();
    watch.stop();
}

QString ModalOpenedBy(const std::function<void()>& act)
{
    QString opened;
    WhileModal(
        act, [&opened](QDialog* dialog) { opened = QString::fromLatin1(dialog->metaObject()->className()); });
    return opened;
}

QPushButton* Button(const QDialog& dialog, const char* name)
{
    return Child<QPushButton>(dialog, name);
}

void Type(CZVListCtrl* grid, int row, int column, const QString& text)
{
    griddriver::ClickCell(grid, row, column);
    griddriver::PressKey(grid, Qt::Key_A, Qt::ControlModifier);
    if (text.isEmpty())
        griddriver::PressKey(grid, Qt::Key_Delete);
    else
        griddriver::TypeText(text);
    griddriver::PressKey(grid, Qt::Key_Return);
}

void Grab(QWidget& widget, const char* name)
{
    const QPixmap picture = widget.grab();
    const QString dir = qEnvironmentVariable("DORVANTE_GRAB_DIR");
    if (dir.isEmpty())
        return;
    QDir().mkpath(dir);
    picture.save(QDir(dir).filePath(QString::fromLatin1(name) + QStringLiteral(".png")));
}

QStringList Entries(const QComboBox* combo)
{
    QStringList entries;
    for (int i = 0; i < combo->count(); ++i)
        entries << combo->itemText(i);
    return entries;
}

QStringList Verified(QDialog& dialog)
{
    Button(dialog, "verifyButton")->click();
    griddriver::Flush();
    QStringList lines;
    auto* list = dialog.findChild<QListWidget*>("messageList");
    // Without its list, a dialog would always seem to find nothing wrong.
    EXPECT_TRUE(list) << "the dialog has no message list";
    for (int i = 0; list && i < list->count(); ++i)
        lines << list->item(i)->text();
    return lines;
}

namespace {

    // Closes the combo box's list. The closed list leaves no window active offscreen; the
    // user's next click on the dialog makes it active again, and only then do its grid cells
    // open their editors.
    void CloseList(QComboBox* box)
    {
        box->hidePopup();
        QWidget* window = box->window();
        QApplication::setActiveWindow(window);
        (void)QTest::qWaitForWindowActive(window);
        griddriver::Flush();
    }

} // namespace

void Choose(QDialog& dialog, const char* combo, const QString& text)
{
    auto* box = dialog.findChild<QComboBox*>(combo);
    ASSERT_TRUE(box) << combo;
    Choose(box, text);
}

void Choose(QComboBox* box, const QString& text)
{
    box->showPopup();
    const int index = box->findText(text);
    ASSERT_GE(index, 0) << box->objectName().toStdString() << " " << text.toStdString();
    box->setCurrentIndex(index);
    emit box->activated(index);
    CloseList(box);
}

QStringList DroppedEntries(QComboBox* box)
{
    box->showPopup();
    const QStringList entries = Entries(box);
    CloseList(box);
    return entries;
}

} // namespace dialogdriver
