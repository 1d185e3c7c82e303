#pragma once
// The phrase pools of the hang narrations: the child's story on a copy map or a beast
// map, and the manor hero's on a family city. Each pool is a fixed list from which one
// entry is drawn with equal chance each time it is used; lines are assembled by the
// narrations themselves. Placeholders: "XXX" (the child's name) in txt_str_10_3,
// "XXX1" and "XXX2" (martial-art names) in txt_str_21.
#include <string>
#include <vector>

namespace HangPhrases {

using Pool = std::vector<std::string>;

extern const Pool txt_str_1;     // sudden onset, or what the hero was doing       (9)
extern const Pool txt_str_2;     // direction or place                             (6)
extern const Pool txt_str_3;     // cover the foe comes out of                     (4)
extern const Pool txt_str_4;     // one verb: how it comes out                     (7)
extern const Pool txt_str_5_1;   // villainous looks                               (18)
extern const Pool txt_str_5_2;   // upright looks                                  (17)
extern const Pool txt_str_5_3;   // a beast's looks                                (14)
extern const Pool txt_str_6;     // the weapon in the foe's hand                   (18)
extern const Pool txt_str_10_1;  // a villain's threat                             (10)
extern const Pool txt_str_10_2;  // a challenge                                    (8)
extern const Pool txt_str_10_3;  // what the beast is doing                        (11)
extern const Pool txt_str_11_1;  // how the hero meets the foe                     (8)
extern const Pool txt_str_11_2;  // how the child moves in on the prey             (12)
extern const Pool txt_str_21;    // how the fight ends                             (14)
extern const Pool txt_str_31_1;  // where the loot was found; the loot follows     (7)
extern const Pool txt_str_31_2;  // the search finds nothing                       (7)
extern const Pool txt_str_31_3;  // how the prey's loot was come by; loot follows  (6)
extern const Pool txt_str_31_4;  // the prey gets away                             (3)

// The word a fight line names when the child has learnt no martial art.
inline constexpr const char* kNoArt = "一套王八拳";

// One entry of `pool`: number = whole part of a random draw in [0, 1) times its size.
const std::string& pick(const Pool& pool);
// Every `from` in `text` replaced by `to`.
std::string replaceAll(std::string text, const std::string& from, const std::string& to);
// One of the current child's learnt martial arts (the store's `wuXue`), drawn at random and
// named through the martial-art table; kNoArt when the list is empty.
std::string martialArtName();
// A fight line with every "XXX2" replaced by one drawn art and then every "XXX1" by
// another draw (the two may name the same art); a placeholder absent draws nothing.
std::string withArts(const std::string& line);

}  // namespace HangPhrases
