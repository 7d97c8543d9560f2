/*
 * Sends the state blocks of the two server tables, one straight after the other. Writing and
 * reading walk the same tag list, so its order is the stream's order.
 */
#include "users/instanciation/EtatsServeursUTI.h"

#include "foundation/core/Exception.h"
#include "users/fichier/NetXiBaseUtilisateurs.h"

namespace vx {

namespace {

constexpr const Char* kTablesServeurs[] = {u"ServeurDonnees", u"ServeurSecondaire"};

TNetXiBaseUtilisateurs& TableServeurs(TNetBaseUTI& AMoteur, const Char* ATag) {
    // The cast gives null for a missing table and for one of another class, so both raise the same
    // error.
    auto* table = dynamic_cast<TNetXiBaseUtilisateurs*>(AMoteur.NetTable(ATag));
    if (!table) throw Exception(EtatsServeursUTI_RS_TableAbsente_S, {String(ATag)});
    return *table;
}

}  // namespace

void EcrireEtatsServeurs(TNetBaseUTI& AMoteur, IFormatter& AFormateur) {
    for (const Char* tag : kTablesServeurs) TableServeurs(AMoteur, tag).EcrireEtats(&AFormateur);
}

void LireEtatsServeurs(TNetBaseUTI& AMoteur, IFormatter& AFormateur) {
    for (const Char* tag : kTablesServeurs) TableServeurs(AMoteur, tag).LireEtats(&AFormateur);
}

}  // namespace vx
