#pragma once

#include "strings/Languages.h"

// A row of a table of texts: the text (or the size that goes with it) in the language `languageId` names.
template <class T>
struct InLanguage {
    int languageId;
    T value;
};

// A text, or a size that goes with one, in every language with texts of its own, read by `LanguageID`. The
// rows name their language and stand in the order of the index, which the compiler checks. A language
// without texts of its own, or an index that names no language (a damaged stored choice), reads the English
// row.
template <class T>
class PerLanguage {
  public:
    consteval PerLanguage(const InLanguage<T> (&rows)[Languages::kWithTexts]) {
        for (int id = 0; id < Languages::kWithTexts; ++id) {
            if (rows[id].languageId != id)
                throw "the rows of a table of texts stand in the order of LanguageID, one a language";
            values_[id] = rows[id].value;
        }
    }

    constexpr const T& operator[](int languageId) const {
        const bool hasTexts = languageId >= 0 && languageId < Languages::kWithTexts;
        return values_[hasTexts ? languageId : Languages::kEnglish];
    }

  private:
    T values_[Languages::kWithTexts] = {};
};
