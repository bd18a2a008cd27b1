// One text a script, for the tests of text on both hosts: Latin with accents and combining
// marks, Greek, Cyrillic, Chinese, Japanese, Korean, Hebrew, Arabic, Devanagari, Thai, emoji,
// and the two directions mixed, in a paragraph of each.
#pragma once

namespace gridgadget {

struct ScriptRow {
    const char* script;
    const char* text;
};

inline constexpr ScriptRow kScriptRows[] = {
    {"Latin with accents and combining marks",
     "Crème brûlée, Ångström, n\u0303o\u0308\u0301 e\u0301"},
    {"Greek", "Καλημέρα κόσμε"},
    {"Cyrillic", "Привет, мир! Ёжик"},
    {"Chinese", "你好，世界。中文"},
    {"Japanese", "こんにちは、日本語のカタカナ"},
    {"Korean", "안녕하세요 한국어"},
    {"Hebrew", "שָׁלוֹם עוֹלָם 2024"},
    {"Arabic", "مرحبا بالعالم ١٢٣"},
    {"Devanagari", "नमस्ते दुनिया क्षत्रिय"},
    {"Thai", "สวัสดีชาวโลก"},
    {"emoji", "😀 👍🏽 👨‍👩‍👧 🇯🇵 ❤️"},
    {"mixed left to right and right to left", "Order 66: שלום (עולם) and مرحبا 12!"},
    {"mixed right to left and left to right", "مرحبا Hello, עולם (42)."},
};

}  // namespace gridgadget
