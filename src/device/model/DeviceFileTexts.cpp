#include "device/model/DeviceFileTexts.h"

namespace corvex::devicefile {

namespace {
std::string quoted(std::string_view text) {
    return "'" + std::string(text) + "'";
}
} // namespace

std::string tooManyWords() {
    return "1行の語が多すぎます (65 語まで)。";
}

std::string fileTooLarge(std::size_t limit) {
    return "ファイルが大きすぎます (" + std::to_string(limit / (1024 * 1024)) + " MB まで)。";
}

std::string fileUnreadable(std::string_view path) {
    return "ファイルを開けませんでした: " + std::string(path);
}

std::string nameMissing() {
    return "#BEGIN の次の行にデバイス名がありません。";
}

std::string tooManyDevices(std::size_t limit) {
    return "デバイスが多すぎます (" + std::to_string(limit) + " 個まで)。";
}

std::string listNotWritten(std::string_view path) {
    return "デバイス一覧を書き込めませんでした: " + std::string(path);
}

std::string deviceNotFound(std::string_view name) {
    return "デバイス " + quoted(name) + " の設定が見つかりませんでした。";
}

std::string tooManyRows(std::size_t limit) {
    return "デバイスの設定行が多すぎます (" + std::to_string(limit) + " 行まで)。";
}

std::string tooManyComments(std::size_t limit) {
    return "CMT 行が多すぎます (" + std::to_string(limit) + " 行まで)。";
}

std::string keyMissing(std::string_view key) {
    return std::string(key) + " の行がありません。";
}

std::string valueMissing(std::string_view key) {
    return std::string(key) + " の値がありません。";
}

std::string notANumber(std::string_view key, std::string_view text) {
    return std::string(key) + " の値 " + quoted(text) + " は数値ではありません。";
}

std::string outOfRange(std::string_view key, std::string_view text, std::string_view range) {
    return std::string(key) + " の値 " + quoted(text) + " は範囲外です (" + std::string(range) +
           ")。";
}

std::string badEraseCode(std::string_view key, std::string_view text) {
    return std::string(key) + " の値 " + quoted(text) + " の3～8文字目は16進数ではありません。";
}

std::string noConfigWord(std::string_view tag) {
    return quoted(tag) + " はキーでも、コンフィグ1～7 のオプション行でもありません。";
}

std::string tooManyOptions(int word, std::size_t limit) {
    return "ｺﾝﾌｨｸﾞ" + std::to_string(word) + " のオプションが多すぎます (" + std::to_string(limit) +
           " 個まで)。";
}

std::string unknownPgmType(std::string_view text) {
    return "PGM_TYPE の値 " + quoted(text) + " はこのソフトウエアの知らない書き込み方式です。";
}

std::string badPowerMode(std::string_view text) {
    return "POWER_MODE の値 " + quoted(text) + " は VPP でも VDD でもありません。";
}

std::string noDevices() {
    return "一覧に載せられるデバイスの設定 (#BEGIN～#END) が1つもありません。";
}

std::string devicesSkipped() {
    return "デバイス情報設定ファイル 'device6.ini'の次のデバイスは、設定に誤りがあるため"
           "一覧に載せていません。";
}

std::string moreSkipped(std::size_t count) {
    return "ほか " + std::to_string(count) + " 個";
}

std::string lineNote(int line) {
    return "(" + std::string(FileName) + " " + std::to_string(line) + " 行目)";
}

} // namespace corvex::devicefile
