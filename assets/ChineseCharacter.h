// SPDX-License-Identifier: MIT
#pragma once

// A CJK ideograph: the unified ideographs with all their extensions and the
// compatibility ideographs. Punctuation, symbols, letters, digits and emoji
// are not.
bool isChineseCharacter(char32_t codePoint);
