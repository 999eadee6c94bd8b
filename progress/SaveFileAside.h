#pragma once
// SaveFileAside: keeps broken or refused save files out of the way of the
// next save, so a player's progress can still be recovered by hand.
//
// Each copy is named "<save>.bad-<UTC time>" (with "-2", "-3" ... when two
// land in the same second) and every copy is kept, up to kMaxCopies: past
// that the oldest goes, so a file that breaks again and again cannot fill
// the disk. Stateless; the copies live beside the save.
#include <cstddef>
#include <string>
#include <vector>

namespace SaveFileAside {

inline constexpr size_t kMaxCopies = 10;

enum class How { Copy, Move };

// Copies or moves `file` aside; returns the copy's name, or an empty text
// when it could not be made (an error line says why). Trims to kMaxCopies.
std::string Keep(const std::string& file, How how);

// The copies kept for `file`, oldest first.
std::vector<std::string> Copies(const std::string& file);

}  // namespace SaveFileAside
