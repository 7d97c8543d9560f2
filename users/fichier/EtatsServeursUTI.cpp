#include "users/fichier/EtatsServeursUTI.h"

#include "users/fichier/NetXiBaseUtilisateurs.h"

namespace vx {

namespace {

const char16_t* const kTablesAvecEtats[] = {u"ServeurDonnees", u"ServeurSecondaire"};

TNetXiBaseUtilisateurs* TableAvecEtats(TNetBaseUTI* AMoteur, const char16_t* ATag) {
    auto* table = dynamic_cast<TNetXiBaseUtilisateurs*>(AMoteur->NetTable(ATag));
    // Both tables exist in files of every version: only an engine without
    // the tables' file forms has none.
    if (!table) throw Exception(EtatsServeursUTI_RS_TableAbsente_S, {ATag});
    return table;
}

}  // namespace

void EcrireEtatsServeurs(TNetBaseUTI* AMoteur, IFormatter* AFormateur) {
    for (const char16_t* tag : kTablesAvecEtats)
        TableAvecEtats(AMoteur, tag)->EcrireEtats(AFormateur);
}

void LireEtatsServeurs(TNetBaseUTI* AMoteur, IFormatter* AFormateur) {
    for (const char16_t* tag : kTablesAvecEtats)
        TableAvecEtats(AMoteur, tag)->LireEtats(AFormateur);
}

}  // namespace vx
