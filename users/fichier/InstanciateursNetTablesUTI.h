#pragma once
// How the persistent tables of the users database are made for the
// version of the file being read: one row per section tag (the tags,
// order, average sizes and first versions are NetTablesUTI()'s). A row
// gives the current class, the readers of older forms in ascending order
// of the version their files are older than, from which version the
// records are enciphered (and with which cipher flag), and the work to
// register for a file of another version than the current one (post-read
// actions, converters, translators).
//
// The readers are tried in order: the first whose version is newer than
// the file's reads it; when none is, the current class does. A row with
// no class at all (a form not built) leaves its table to number its
// articles only.

#include <vector>

#include "users/fichier/NetXiBaseUtilisateurs.h"

namespace vx {

using TCreateurNetTableUTI = TNetXiBaseUtilisateurs* (*)(const TypeCreationNetTableUTI&);

struct TypeLecteurNetTableUTI {
    TypeVersion Avant;  // reads the files older than this
    TCreateurNetTableUTI Creer;
};

// Registers what reading a file of another version needs, for the table
// just made (the engine's converters exist).
using TApresCreationNetTableUTI = void (*)(TNetBaseUTI*, TNetXiBaseUtilisateurs*);

struct TypeInstanciateurNetTableUTI {
    const char16_t* Tag;
    TCreateurNetTableUTI Courant;  // nil: no current form
    std::vector<TypeLecteurNetTableUTI> Lecteurs;
    TypeVersion ChiffreDepuis;  // empty: never enciphered
    TypeSensibiliteDonnees DrapeauChiffrement = SD_Normale;
    TApresCreationNetTableUTI ApresCreation = nullptr;
    // The host's interventions reach this table (Interventions).
    bool AvecInterventions = false;
};

// The 22 rows, in the engine's creation order.
const std::vector<TypeInstanciateurNetTableUTI>& InstanciateursNetTablesUTI();
// The row of ATag, nil when none.
const TypeInstanciateurNetTableUTI* InstanciateurNetTableUTI(const String& ATag);

// The class that reads a file of AVersion with this row; nil when none.
TCreateurNetTableUTI ChoisirClasseNetTableUTI(const TypeInstanciateurNetTableUTI& ARow,
                                              const TypeVersion& AVersion);

// Makes the persistent table of ADescription for the engine's file
// version, registered by the engine (nil when the version has no class).
TCustomNetDonnee* InstancierNetTableUTI(TNetBaseUTI* AMoteur, TXiClientServeur_* ATable,
                                        const TypeDescriptionNetTableUTI& ADescription);

// The factory to give the engine (TNetBaseUTI::SetFabriqueNetTables).
TFabriqueNetTableUTI FabriqueNetTablesUTI();

}  // namespace vx
