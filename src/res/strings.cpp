/*
 * Holds the Japanese texts of the program and its platform layer.
 */
#include "res/strings.h"

#include "res/resource.h"

namespace {

// The dialog loads these into 256-character buffers, so a text and its closing zero should fit in
// that many bytes.
constexpr StringResource kStrings[] = {
    {IDS_ABOUTBOX, "Kadenzoについて...(&A)"},
    {IDS_MEASURING, "テンポ計測中に行うことのできない操作です。"},
    {IDS_ERROR_CAPTION, "エラー"},
};

}  // namespace

constinit const std::span<const StringResource> kStringTable = kStrings;

// In the menu texts, & marks the access key, and the tab sets the shortcut apart from the label.
constinit const PlatformTexts kPlatformTexts = {
    .restore = "元のサイズに戻す(&R)",
    .move = "移動(&M)",
    .minimise = "最小化(&N)",
    .close = "閉じる(&C)\tAlt+F4",
    .minimiseBoxName = "最小化",
    .closeBoxName = "閉じる",
    .windowMenuName = "システム メニュー",
    .windowMenuDescription = "ウィンドウの操作",
    .closeHelp = "閉じる(&C)",
    .helpTitleSuffix = " のヘルプ",
    .ok = "OK",
    .errorIconName = "エラー",
    .exclamationIconName = "警告",
    .browserKeys =
        "ブラウザーでは、Alt+Space と Alt+F4 をウィンドウ マネージャーが、Ctrl+W、Ctrl+T、"
        "Ctrl+N をブラウザーが使うことがあります。"
        "システム メニューは、メニュー バー左端のアイコンか、Alt+P のあと ← キーで開きます。"
        "終了は Esc キーか、タイトル バーの × です。",
    .windowNotCreated = "ウィンドウを作成できませんでした。",
};

// The adjacent literals join into one string, with \n\n between paragraphs. CWinApp::OnHelp
// decodes help text as UTF-8. The button names and lamp choices quoted here repeat those of the
// main dialog and must change with them.
const char kHelpText[] =
    "Kadenzo の使い方\n\n"
    "曲に合わせて「ビート」ボタンか Enter キーを押します。最初の押下で計測が始まり、2 回目から"
    "テンポ (BPM) と 1 拍の間隔が表示されます。テンポは計測を始めてからの平均です。\n\n"
    "スクリーン リーダーでは、「ビート」ボタンにフォーカスを置いたまま Enter キーを押すと、"
    "テンポが変わるたびに読み上げられます。各欄の値は Tab キーで移って聞けます。\n\n"
    "信頼度: 最新のテンポが直近 10 回の平均に近いほどメーターが伸びます。\n\n"
    "ビート表示: 「2/x」「3/x」「4/x」を選ぶと、ランプが拍に合わせて順に点灯します。"
    "「R」でランプを 1 拍目に戻します。\n\n"
    "テンポを手動設定: 計測していないときに「プログラム」メニューから選び、テンポを入力して"
    "「設定」を押すと、ランプがそのテンポで点灯します。\n\n"
    "リセット: 計測と表示を最初に戻します。\n\n"
    "終了: Esc キー、または「プログラム」メニューの「終了」。";
