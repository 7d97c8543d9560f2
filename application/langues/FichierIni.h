#pragma once
// An INI text held in memory: "[section]" lines, then "key=value" lines.
// Sections keep their file order; section and key names compare without
// case; names and values are trimmed; lines without "=" or without a name
// before it (comments, blank lines) are ignored. A section named twice gathers the keys of both.

#include <vector>

#include "foundation/core/Types.h"

namespace vx {

struct TSectionIni {
    String Nom;
    std::vector<std::pair<String, String>> Valeurs;

    // The first value of the key; empty when absent.
    String Lire(StringView ACle) const;
};

class TFichierIniMemoire {
public:
    TFichierIniMemoire() = default;
    explicit TFichierIniMemoire(StringView ATexte);
    // The file read as UTF-8 (its byte-order mark skipped); a missing or
    // unreadable file is an empty INI.
    static TFichierIniMemoire DepuisFichier(const String& ANomFichier);

    const std::vector<TSectionIni>& Sections() const { return FSections; }
    String Lire(StringView ASection, StringView ACle) const;

private:
    std::vector<TSectionIni> FSections;
};

}  // namespace vx
