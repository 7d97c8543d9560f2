/*
 * Gives the persistent users tables their common construction and the state block that ties a
 * stream to a table. The block is read in the order it is written, mark then article count, so
 * both methods must change together. The string conversions use the base cipher of the in-memory
 * table, or null when there is no such table.
 */
#include "users/fichier/NetXiBaseUtilisateurs.h"

namespace vx {

namespace {

TBaseXiUTI* BaseUTI(TNetBaseUTI* AMoteur) {
    // The cast to a reference throws std::bad_cast for a base of another class, where a pointer
    // cast would give null.
    return &dynamic_cast<TBaseXiUTI&>(*AMoteur->GetBaseXi());
}

}  // namespace

TNetXiBaseUtilisateurs::TNetXiBaseUtilisateurs(const TypeCreationNetTableUTI& ACreation)
    : TNetXiTrans(ACreation.Moteur, ACreation.Moteur->GetBaseXi(), ACreation.Table, ACreation.Tag,
                  ACreation.Moteur->GetSession(), {}, ACreation.TailleMoyenne,
                  ACreation.CacheServeurOptimise, ACreation.ChiffreurBase,
                  ACreation.PersistanceChiffree, ACreation.Sensibilite),
      FMoteur(ACreation.Moteur),
      FBaseUTI(BaseUTI(ACreation.Moteur)) {
    SetVersion(ACreation.PremiereVersion);
}

void TNetXiBaseUtilisateurs::EcrireEtats(IFormatter* AFormateur) {
    AFormateur->WriteInteger(kMarqueEtatsNetXiUTI);
    AFormateur->WriteInteger(TCustomXi::GetNombreArticles(GetTable()));
}

void TNetXiBaseUtilisateurs::LireEtats(IFormatter* AFormateur) {
    if (AFormateur->ReadInteger() != kMarqueEtatsNetXiUTI)
        throw Exception(NetXiBaseUtilisateurs_RS_Decalage);
    // A table holding 3 articles refuses a block written for 4.
    if (AFormateur->ReadInteger() != TCustomXi::GetNombreArticles(GetTable()))
        throw Exception(NetXiBaseUtilisateurs_RS_DecalageNombreArticles);
}

TypeChaineChiffree TNetXiBaseUtilisateurs::ConvertirChaineChiffreeLue(
    const TypeNetChaineChiffree& AValeur) const {
    return AValeur.EnChaineChiffree(GetTable() ? GetTable()->GetChiffreurBase().get() : nullptr);
}

TypeChaineChiffreeSensible TNetXiBaseUtilisateurs::ConvertirChaineChiffreeAEcrire(
    const TypeNetChaineChiffreeSensible& AValeur, TypeSensibiliteDonnees ASensibilite) const {
    return AValeur.EnChaineChiffreeSensible(
        GetTable() ? GetTable()->GetChiffreurBase().get() : nullptr, ASensibilite);
}

}  // namespace vx
