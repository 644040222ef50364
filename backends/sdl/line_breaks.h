#pragma once

#include <cstddef>
#include <vector>

namespace sdl {

// Where a wrapped line may end other than at a blank: between text[i - 1] and text[i]
// (0 < i < text.size()). Korean and the Latin scripts put blanks between their words, so
// they break only there. Japanese has none, and a line may end
//   - after a full-width space and after closing or ending punctuation (、。！？）」 ...),
//   - before an opening bracket (「（ ...) that follows Japanese text,
//   - where katakana follows hiragana (a particle, then a loan word),
//   - where kanji follows a run of two or more hiragana (a particle or a word's inflection
//     ends there) or a single particle (は が を に で の も へ や と), but never right
//     after the polite prefixes お and ご, and before those prefixes where kanji follows,
// and never before small kana, the long-vowel mark, the repeat marks or closing punctuation,
// nor after an opening bracket. So a kanji stays with the kana that inflect it (調べて) and
// a run of kanji or of katakana stays whole; the rest is left to the blanks and, for a word
// wider than the line, to the wrapping's last resort.
bool mayBreakBefore(const std::vector<char32_t>& text, size_t i);
// Whether a line may begin with `c`: not closing punctuation nor a sign or kana that leans on
// the character before it. Even a line cut inside a word keeps to this.
bool mayStartLine(char32_t c);

}  // namespace sdl
