// The power-up option window's handlers: the order reversed at once, the delay taken when it
// is a whole number of milliseconds the board can hold in its byte.
#include "ui/windows/frmPowerOption.h"

#include "app/App.h"
#include "core/model/DecimalText.h"

namespace corvex::ui {

namespace {

// Label2 shows one of these two captions: VppFirst when POWER_MODE is "VPP", VddFirst otherwise.
constexpr std::string_view VppFirst = "パワーアップシーケンス ： ＶＰＰ　⇒　ＶＤＤ";
constexpr std::string_view VddFirst = "パワーアップシーケンス ： ＶＤＤ　⇒　ＶＰＰ";

// Form_Load puts this into Label1; the "\r\n" pairs break it into paragraphs.
constexpr std::string_view Explanation =
    "ＰＩＣマイコンは、VDD=5Vを印加後、VPP=12Vを印加しプログラミングモードに入ります。"
    "一部のＰＩＣマイコンには、VPP=12Vを印加後に、VDD=5Vを印加するタイプのものもあります。"
    "\r\n\r\n"
    "このＣＯＲＶＥＸライターのＺＩＰソケットから線を引き出しターゲットボードと接続してプログラ"
    "ミングする方法は、"
    "ユーザが使用するターゲットボードの形態がさまざまで特定する事ができないため、推奨しておりませ"
    "ん。"
    "\r\n\r\n"
    "しかし、一部のお客様より上記の様な使い方し、書込みができないという問い合わせがあります。"
    "\r\n"
    "通常は、ターゲットボード上のパスコンが影響し、VDDの立上りが遅れ、プログラミングモードに入"
    "れなくなっているのが原因です。"
    "\r\n"
    "そこで、VDDを印加してからVPPを印加するまでの時間、または、VPPを印加してからVDDを印加するま"
    "でも時間を調整できるようにしました。"
    "\r\n\r\n"
    "VDD,VPPの立ち上がりが原因の場合は、遅延時間を大きく設定してください。"
    "\r\n\r\n"
    "デフォルト値以外でのご使用は、お客様の責任にて行ってください。"
    "\r\n"
    "注意：一部PIC18F2XXX/4XXXファミリ等ではVPP-VDD設定ではデバイスを認識できません。VDD-VPP設定"
    "でお使いください。";

// takeDelay shows this when Text1 gives no value that fits the byte-sized delay.
constexpr std::string_view BadDelay = "遅延時間は、0 ～ 255 の数値(ms)で入力してください。　　　";

} // namespace

frmPowerOption::frmPowerOption(App& app) : Form(app.host(), "frmPowerOption"), app_(app) {
    design();
    connectEvents();
}

// Any POWER_MODE other than "VPP", an empty one included, shows the VDD-first caption. Text1
// starts from the stored delay in decimal.
void frmPowerOption::Form_Load() {
    Label1.Caption = std::string(Explanation);
    Label2.Caption = std::string(app_.device.values.POWER_MODE == "VPP" ? VppFirst : VddFirst);
    Text1.Text = std::to_string(app_.device.values.VDD_VPP_DELAY);
}

// The mode is written at once, not on OK, so Cancel does not undo a toggle. A mode that is neither
// "VPP" nor "VDD" is left as it is, and so is the caption.
void frmPowerOption::Cmd_Power_up_toggle_Click() {
    std::string& mode = app_.device.values.POWER_MODE;
    if (mode == "VPP") {
        mode = "VDD";
        Label2.Caption = std::string(VddFirst);
    } else if (mode == "VDD") {
        mode = "VPP";
        Label2.Caption = std::string(VppFirst);
    }
}

// A failure at either step leaves an empty optional. A text that does not parse never reaches
// roundedInto. On failure the message shows and VDD_VPP_DELAY keeps its old value.
bool frmPowerOption::takeDelay() {
    const auto value = decimalValue(Text1.Text());
    const auto delay = value ? roundedInto<std::uint8_t>(*value) : std::nullopt;
    if (!delay) {
        host().MsgBox(std::string(BadDelay), forms::vbExclamation);
        return false;
    }
    // Stored only after both the parse and the byte conversion succeed.
    app_.device.values.VDD_VPP_DELAY = *delay;
    return true;
}

// Apply keeps the window open whether or not the delay was taken.
void frmPowerOption::cmdApply_Click() {
    takeDelay();
}

// A rejected delay keeps the window open so the user can correct it.
void frmPowerOption::cmdOK_Click() {
    if (takeDelay())
        Unload();
}

// Text1 is not read, so an edited delay is dropped. A toggled mode has already been stored.
void frmPowerOption::cmdCancel_Click() {
    Unload();
}

} // namespace corvex::ui
