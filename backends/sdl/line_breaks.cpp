/*
 * Decides where Japanese text may be broken without a dictionary, from the kinds of characters
 * around the gap. mayBreakBefore first applies the bans, then the breaks that punctuation allows,
 * and last guesses at word starts after hiragana. The order matters, since each test relies on the
 * earlier ones having failed.
 */
#include "backends/sdl/line_breaks.h"

#include <algorithm>
#include <iterator>

namespace sdl {

namespace {
bool isHiragana(char32_t c) {
    return c >= 0x3041 && c <= 0x309F;
}
bool isKatakana(char32_t c) {
    // U+30FB, the middle dot, is left out: it separates words and is listed with the closing
    // marks.
    return (c >= 0x30A1 && c <= 0x30FF && c != 0x30FB) || (c >= 0x31F0 && c <= 0x31FF) ||
           (c >= 0xFF66 && c <= 0xFF9F);
}
bool isKanji(char32_t c) {
    return (c >= 0x4E00 && c <= 0x9FFF) || (c >= 0x3400 && c <= 0x4DBF) ||
           (c >= 0xF900 && c <= 0xFAFF) || c == 0x3005 || c == 0x3007;
}
bool isWide(char32_t c) {
    return (c >= 0x3000 && c <= 0x30FF) || isKanji(c) || (c >= 0xFF00 && c <= 0xFFEF);
}
template <size_t N>
bool among(char32_t c, const char32_t (&set)[N]) {
    return std::find(std::begin(set), std::end(set), c) != std::end(set);
}

// Closing and ending punctuation: a line may end after it, never start with it.
const char32_t kClosing[] = {U'、', U'。', U'，', U'．', U'！', U'？', U'：', U'；',
                             U'）', U'」', U'』', U'】', U'〕', U'〉', U'》', U'］',
                             U'｝', U'’',  U'”',  U'…',  U'‥',  U'・'};
const char32_t kOpening[] = {U'（', U'「', U'『', U'【', U'〔', U'〈', U'《',
                             U'［', U'｛', U'‘',  U'“',  U'(',  U'[',  U'{'};
// Kana that lean on the one before them.
const char32_t kLeaning[] = {U'ぁ', U'ぃ', U'ぅ', U'ぇ', U'ぉ', U'っ', U'ゃ', U'ゅ', U'ょ', U'ゎ',
                             U'ゕ', U'ゖ', U'ァ', U'ィ', U'ゥ', U'ェ', U'ォ', U'ッ', U'ャ', U'ュ',
                             U'ョ', U'ヮ', U'ヵ', U'ヶ', U'ー', U'ゝ', U'ゞ', U'ヽ', U'ヾ', U'々'};
const char32_t kAsciiClosing[] = {U')', U']', U'}', U',', U'.', U'!', U'?', U':', U';', U'%'};

// Single kana that end a word as a particle and never inflect the kanji before them.
const char32_t kParticles[] = {U'は', U'が', U'を', U'に', U'で',
                               U'の', U'も', U'へ', U'や', U'と'};

bool politePrefix(char32_t c) {
    return c == U'お' || c == U'ご';
}

// Length of the unbroken run of hiragana that ends just before index i.
size_t hiraganaBefore(const std::vector<char32_t>& text, size_t i) {
    size_t n = 0;
    while (n < i && isHiragana(text[i - 1 - n])) n++;
    return n;
}
}  // namespace

bool mayStartLine(char32_t c) {
    return !among(c, kClosing) && !among(c, kLeaning) && !among(c, kAsciiClosing);
}

// The index names the character that would start the new line; the ends of the text are no break.
bool mayBreakBefore(const std::vector<char32_t>& text, size_t i) {
    if (i == 0 || i >= text.size()) return false;
    char32_t before = text[i - 1], after = text[i];
    if (!mayStartLine(after) || among(before, kOpening)) return false;
    if (before == U'\u3000' || among(before, kClosing)) return true;
    // After a Latin letter or a digit an opening bracket stays attached, as in "f(".
    if (among(after, kOpening)) return isWide(before);
    if (!isHiragana(before)) return false;
    if (isKatakana(after)) return true;
    // The prefix starts a word only when a kanji follows, as in お金; the next line then keeps that
    // kanji with its prefix.
    if (politePrefix(after)) return i + 1 < text.size() && isKanji(text[i + 1]);
    if (!isKanji(after) || politePrefix(before)) return false;
    // Two hiragana or one particle suggest that a word has ended: 食べて行く may break before 行, and
    // 私は学生 before 学. In 食べ物 the single べ is no particle, so the word stays whole.
    return hiraganaBefore(text, i) >= 2 || among(before, kParticles);
}

}  // namespace sdl
