// The firmware update window drawn by Qt (offscreen): a screenshot into the build tree, and
// everything of its design inside its client area.

#include "fwupdate/ops/UpdateTexts.h"
#include "gui/FormWindow.h"
#include "gui/QtTestSupport.h"
#include "gui/Twips.h"

#include <QDir>
#include <QPixmap>

#include <gtest/gtest.h>

namespace corvex::gui::test {
namespace {

TEST(Dialog_UpdateWindowTest, ScreenshotOfAFailedTransferAndEveryControlInside) {
    QtTestApp qt;
    fwupdate::Dialog_Update& dlg = qt.app().Dialog_Update();
    dlg.Show();
    dlg.Text_FirmwareVersion.Text = "QX-BRD877A V6.76";
    dlg.Text_File.Text = "/home/user/QX-BRD877A_V6.80.hex   (更新日時:2026/01/05 9:00:00)";
    dlg.ProgressBar1.Max = 0x1F00;
    dlg.ProgressBar1.Value = 0x0A00;
    dlg.Label3.BackColor = forms::RGB(255, 0, 0);
    dlg.Label3.Caption = std::string(fwupdate::texts::FailureBeforeReply) + "3F" +
                         std::string(fwupdate::texts::FailureAfterReply);
    dlg.msgCmt(std::string(fwupdate::texts::ReplyError));
    processEvents();

    FormWindow& window = qt.host().window(dlg);
    EXPECT_EQ(window.client()->size(), QSize(px(dlg.ScaleWidth()), px(dlg.ScaleHeight())));
    for (const forms::Control* c : dlg.controls()) {
        if (c->kind() == forms::Kind::CommonDialog || c->kind() == forms::Kind::Line)
            continue;
        SCOPED_TRACE(c->displayName());
        EXPECT_LE(c->Left() + c->Width(), dlg.ScaleWidth());
        EXPECT_LE(c->Top() + c->Height(), dlg.ScaleHeight());
    }
    const QString folder = QStringLiteral(CORVEX_BINARY_DIR "/screenshots");
    ASSERT_TRUE(QDir().mkpath(folder));
    EXPECT_TRUE(window.grab().save(folder + QStringLiteral("/Dialog_Update.png"), "PNG"));
}

} // namespace
} // namespace corvex::gui::test
