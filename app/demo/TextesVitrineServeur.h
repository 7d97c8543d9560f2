#pragma once
// What the administered server's showcase window shows, made by a server
// of the showcase's own (TextesVitrineServeur.cpp).

#include <vector>

#include "foundation/core/Types.h"

namespace vx {

struct TTextesVitrineServeur {
    struct TEtat {
        String Diode;  // empty: no icon
        String Texte;
        bool Local = false;
        bool Rouge = false;
    };
    String Nom;
    // States 0 (local), 1, 2 and 3 (remote).
    std::vector<TEtat> Etats;
    // The connection-error page of the remote server.
    String PageErreur;
};

TTextesVitrineServeur TextesVitrineServeur();

}  // namespace vx
