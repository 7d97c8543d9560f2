// The grid's lines as delimited text, for the clipboard copy and the search
// bar's words. Every cell's words come from its own painter through the
// export canvas, so what is copied is what the user sees.

#include <algorithm>
#include <limits>
#include <map>
#include <set>

#include "foundation/objects/GardeSortie.h"
#include "ui/grid/colonnes/InfoColonne.h"
#include "ui/grid/colonnes/TablesInfoColonne.h"
#include "ui/grid/moteur/ChainesExportListe.h"
#include "ui/grid/moteur/VelmontListe.h"
#include "ui/lists/CanvasExportCSV.h"
#include "ui/lists/InfoCumul.h"
#include "ui/window/curseurs/Curseurs.h"

namespace vx {

namespace {

constexpr Char kTab = u'\t';
constexpr Char kGuillemet = u'"';

bool ChampAEntourer(const String& AChamp, Char ADelimiter) {
    return std::any_of(AChamp.begin(), AChamp.end(), [ADelimiter](Char c) {
        return c == ADelimiter || c == kGuillemet || (c >= u'\x01' && c <= u' ');
    });
}

// The group of title row ARow that column ACol belongs to; nil when none.
const TGroupeColonne* GroupeDeColonne(const std::vector<TGroupeColonne>& AGroupes,
                                      TAbstractInfoColonne* AColonne, std::int32_t ARow) {
    if (!AColonne) return nullptr;
    for (const TGroupeColonne& groupe : AGroupes)
        if (groupe.Row == ARow && groupe.NomsColonnes.contains(AColonne->Nom)) return &groupe;
    return nullptr;
}

}  // namespace

String TVelmontListe::JoindreChampsCSV(std::span<const String> AChamps, Char ADelimiter) {
    if (AChamps.size() == 1 && AChamps[0].empty()) return u"\"\"";
    String ligne;
    for (std::size_t i = 0; i < AChamps.size(); ++i) {
        if (i > 0) ligne += ADelimiter;
        const String& champ = AChamps[i];
        if (!ChampAEntourer(champ, ADelimiter)) {
            ligne += champ;
            continue;
        }
        ligne += kGuillemet;
        for (Char c : champ) {
            if (c == kGuillemet) ligne += kGuillemet;
            ligne += c;
        }
        ligne += kGuillemet;
    }
    return ligne;
}

String TVelmontListe::TexteLignesExport(const std::vector<String>& ALignes) {
    std::size_t taille = 0;
    for (const String& ligne : ALignes) taille += ligne.size() + 2;
    String texte;
    texte.reserve(taille);
    for (const String& ligne : ALignes) {
        texte += ligne;
        texte += u"\r\n";
    }
    return texte;
}

String TVelmontListe::TexteDefiniExport(const TypeInfosCell& AInfos, std::int32_t ACol,
                                        std::int32_t ARow) {
    if (AInfos.FDrawCell != dwHtml) return AInfos.ToString(iceCsv);
    // An HTML cell's words are those its layout shows, not its markup.
    TypeInfosCell copie = AInfos;
    const TRect rect{0, 0, GetColWidths(ACol), GetRowHeights(ARow)};
    PreparerCelluleExport(rect);
    DessinerContenuCellule(rect, copie, TListKlxDrawState(), false);
    return TexteExport();
}

bool TVelmontListe::AjouterChampCellule(std::int32_t ACol, std::int32_t ARow,
                                        const TLigneExport& ALigne, const TypeInfosDessin& AInfo,
                                        const TConvertisseurImageExport& AConvertisseur,
                                        std::vector<String>* AColonnesSansTexte,
                                        std::vector<String>& AChamps) {
    auto parLePeintre = [&] {
        AChamps.push_back(
            TexteCelluleExport(ACol, ARow, AInfo, AConvertisseur, AColonnesSansTexte));
        return true;
    };
    if (!ALigne.AvecCle) return parLePeintre();
    TypeInfosCell infos;
    if (ALigne.EstCumul) {
        TypeInfoCumul cumul;
        if (!GetInfosCumulCellule(ACol, ARow, cumul, infos)) return parLePeintre();
        if (cumul.DessinCumul != dcLigne && cumul.DessinCumul != dcTitre) return parLePeintre();
        // A grouping row drawn across the line is one field.
        AChamps.push_back(infos.Initialized() ? TexteDefiniExport(infos, ACol, ARow) : cumul.Texte);
        return false;
    }
    TAbstractInfoColonne* colonne = GetColonneGrille(ACol);
    TListKlxDrawState etat;
    if (!colonne || !DemanderInfosCell(*colonne, ALigne.Cle, etat, infos)) return parLePeintre();
    AChamps.push_back(infos.Initialized() ? TexteDefiniExport(infos, ACol, ARow) : String());
    // A span writes its text once; the columns it covers stay empty.
    for (std::int32_t i = 1;
         i < infos.ColSpan && static_cast<std::int32_t>(AChamps.size()) < FColCount; ++i)
        AChamps.emplace_back();
    return true;
}

std::vector<String> TVelmontListe::ExporterLignes(Char ADelimiter,
                                                  const TConvertisseurImageExport& AConvertisseur,
                                                  std::vector<String>* AColonnesSansTexte,
                                                  std::int32_t AFiltreNiveau, bool ASelectionSeule,
                                                  bool ACopier) {
    std::vector<String> lignes;
    // A grid column without its visible column would shift every field
    // after it. (Columns scrolled out of the window are exported: the
    // layout below counts every column as shown.)
    if (FColCount != ColonnesVisibles().Count()) return lignes;
    const std::int32_t titres =
        FFixedRows - (FKlxOptions.Contient(AvecCreation) && FFixedRows > 0 ? 1 : 0);

    const TCursor curseur = Screen::GetCursor();
    // Never inside another export: it would lose its canvas.
    if (!DebutExport(meCSV)) return lignes;
    TGardeSortie fin([this, curseur] {
        FinExport();
        Screen::SetCursor(curseur);
    });
    TypeInfosDessin info;
    CalcDrawInfo(info, std::numeric_limits<std::int32_t>::max() / 2,
                 std::numeric_limits<std::int32_t>::max() / 2);

    std::vector<String> champs;
    champs.reserve(static_cast<std::size_t>(FColCount));
    // Title lines: a column's title repeated from the row above, in the same
    // column, is written empty (a title cell that spans the title rows
    // shows once). A group's title is written on its own row whatever was
    // above it, and the columns it covers after its first are empty.
    std::vector<String> titrePrecedent(static_cast<std::size_t>(FColCount));
    for (std::int32_t r = 0; r < titres; ++r) {
        champs.clear();
        for (std::int32_t c = 0; c < FColCount; ++c) {
            TAbstractInfoColonne* colonne = GetColonneGrille(c);
            const TGroupeColonne* groupe =
                AvecGroupesColonnes() ? GroupeDeColonne(FGroupesColonnes, colonne, r) : nullptr;
            String& avant = titrePrecedent[static_cast<std::size_t>(c)];
            if (groupe && c > 0 &&
                GroupeDeColonne(FGroupesColonnes, GetColonneGrille(c - 1), r) == groupe) {
                champs.emplace_back();
                avant.clear();
                continue;
            }
            if (groupe) {
                String texte =
                    !groupe->Titre.empty()
                        ? groupe->Titre
                        : TexteCelluleExport(c, r, info, AConvertisseur, AColonnesSansTexte);
                champs.push_back(texte);
                avant = std::move(texte);
                continue;
            }
            String texte = TexteCelluleExport(c, r, info, AConvertisseur, AColonnesSansTexte);
            champs.push_back(r > 0 && texte == avant ? String() : texte);
            avant = std::move(texte);
        }
        lignes.push_back(JoindreChampsCSV(champs, ADelimiter));
    }

    // The data range, shrunk to the selection when one is asked and exists.
    std::int32_t colDebut = 0, colFin = FColCount - 1;
    std::int32_t ligneDebut = FFixedRows, ligneFin = FRowCount - 1;
    const bool parCellule = FOptions.Contient(goCellSelect);
    bool selection = false;
    std::map<std::int32_t, std::set<std::int32_t>> cellulesParLigne;
    if (ASelectionSeule) {
        if (parCellule && !FCellulesSelectionnees.empty()) {
            colDebut = FColCount;
            colFin = -1;
            ligneDebut = FRowCount;
            ligneFin = -1;
            for (const TListCoord& cellule : FCellulesSelectionnees) {
                if (cellule.X < 0 || cellule.X >= FColCount || cellule.Y < FFixedRows ||
                    cellule.Y >= FRowCount)
                    continue;
                colDebut = std::min(colDebut, cellule.X);
                colFin = std::max(colFin, cellule.X);
                ligneDebut = std::min(ligneDebut, cellule.Y);
                ligneFin = std::max(ligneFin, cellule.Y);
                cellulesParLigne[cellule.Y].insert(cellule.X);
            }
            // Selected cells that all lie outside the data rows select
            // nothing there: the whole list goes, as without a selection.
            selection = !cellulesParLigne.empty();
            if (!selection) {
                colDebut = 0;
                colFin = FColCount - 1;
                ligneDebut = FFixedRows;
                ligneFin = FRowCount - 1;
            }
        } else if (!parCellule && !FLignesSelectionnees.IsEmpty()) {
            selection = true;
            ligneDebut = static_cast<std::int32_t>(FLignesSelectionnees[0]) + FFixedRows - 1;
            ligneFin =
                static_cast<std::int32_t>(FLignesSelectionnees[FLignesSelectionnees.Count() - 1]) +
                FFixedRows - 1;
        }
    }

    // The data row (from 0) of each line written, for the right columns.
    std::vector<std::int32_t> ligneDeDonnee(lignes.size(), -1);
    bool lignesSignalees = false;
    for (std::int32_t r = ligneDebut; r <= ligneFin && r < FRowCount; ++r) {
        if (GetRowHeights(r) <= 0) continue;
        const std::int32_t donnee = r - FFixedRows;
        if (selection && !parCellule &&
            !FLignesSelectionnees.Contains(static_cast<std::uint32_t>(donnee + 1)))
            continue;
        const std::set<std::int32_t>* colonnesLigne = nullptr;
        if (selection && parCellule) {
            auto it = cellulesParLigne.find(r);
            if (it == cellulesParLigne.end()) continue;
            colonnesLigne = &it->second;
        }
        if (AFiltreNiveau >= 0 && !FInfosLignesExport.empty()) {
            if (donnee >= static_cast<std::int32_t>(FInfosLignesExport.size())) break;
            if (FInfosLignesExport[static_cast<std::size_t>(donnee)].Level != AFiltreNiveau)
                continue;
        }
        if (FListe) {
            if (!lignesSignalees)
                FListe->DoDebutLignes(r);
            else
                FListe->DoLigneSuivante(r);
        }
        lignesSignalees = true;

        // The row's element is fetched once for the whole line.
        TLigneExport ligne;
        ligne.AvecCle = FInterfaceur && GetCleLigne(r, ligne.Cle);
        if (ligne.AvecCle) {
            TypeInfoCumul cumul;
            ligne.EstCumul = FInterfaceur->GetInfosCumul(ligne.Cle, cumul);
        }
        champs.clear();
        if (colonnesLigne) champs.resize(static_cast<std::size_t>(colDebut));
        for (std::int32_t c = colDebut; c <= colFin; ++c) {
            if (colonnesLigne && !colonnesLigne->contains(c)) {
                champs.emplace_back();
                continue;
            }
            // A span already wrote the fields of the columns it covers.
            if (static_cast<std::int32_t>(champs.size()) > c) continue;
            if (FListe) {
                String texte;
                const std::int32_t code = FListe->DoExportCellule(c, r, texte);
                if (code != 0) {
                    champs.push_back(std::move(texte));
                    if (code == 2) break;
                    continue;
                }
            }
            if (!AjouterChampCellule(c, r, ligne, info, AConvertisseur, AColonnesSansTexte, champs))
                break;
        }
        lignes.push_back(JoindreChampsCSV(champs, ADelimiter));
        ligneDeDonnee.push_back(donnee);
    }
    if (lignesSignalees && FListe) FListe->DoFinLignes();

    if (const TZonesFixesPanneau* zones = FListe ? FListe->ZonesFixesExport() : nullptr) {
        // Bottom rows: tab-joined whatever the delimiter.
        const std::size_t premiereBas = lignes.size();
        for (std::size_t i = 0; i < zones->LignesBas.size(); ++i)
            lignes.push_back(LigneFixedBottomExport(*zones, static_cast<std::int32_t>(i)));
        // Right columns: each line gets the text of the row it shows, never
        // a text by position, so that a selection, a level filter or hidden
        // rows keep every text beside its own row. The footers face the
        // bottom rows.
        // Their cells start at the first row under the titles: the creation
        // row, when there is one, holds the first, which is not exported.
        const std::int32_t decalage = FFixedRows - titres;
        const std::int32_t nombreDonnees = std::max(FRowCount - FFixedRows, 0) + decalage;
        for (const TypeFixedRightCol& droite : zones->ColonnesDroite) {
            auto texteCellule = [&droite](std::int32_t AIndex) {
                return AIndex >= 0 && AIndex < static_cast<std::int32_t>(droite.Cells.size())
                           ? droite.Cells[static_cast<std::size_t>(AIndex)]
                           : String();
            };
            for (std::size_t i = 0; i < lignes.size(); ++i) {
                lignes[i] += kTab;
                if (i < static_cast<std::size_t>(titres)) {
                    lignes[i] += droite.Titre;
                } else if (i < premiereBas) {
                    lignes[i] += texteCellule(ligneDeDonnee[i] + decalage);
                } else {
                    const auto pied = static_cast<std::int32_t>(i - premiereBas);
                    if (pied < droite.FFooterCellCnt)
                        lignes[i] += texteCellule(nombreDonnees + pied);
                }
            }
        }
    }

    if (ACopier) {
        const String message = selection ? ChargerChaineRessource(VXSkinListe_RS_ClipboardCountOk)
                               : AFiltreNiveau == -1
                                   ? ChargerChaineRessource(VXSkinListe_RS_ClipboardList)
                                   : ChargerChaineRessource(VXSkinListe_RS_ClipboardCumul);
        CopierDansPressePapier(TexteLignesExport(lignes), message);
        lignes.clear();
    }
    return lignes;
}

}  // namespace vx
