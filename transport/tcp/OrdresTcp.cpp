#include "transport/tcp/OrdresTcp.h"

#include <zlib.h>

#include <atomic>
#include <new>

#include "foundation/text/Format.h"
#include "foundation/traces/TraceSimple.h"
#include "platform/octets/LecteurOctets.h"
#include "platform/octets/PetitBoutiste.h"
#include "transport/tcp/BufferDynamique.h"

namespace vx {

namespace {

std::atomic<std::uint32_t> GTailleOrdreMax{kTailleOrdreTcpMaxParDefaut};

void Ajouter8(Octets& A, std::uint8_t AValeur) {
    A.push_back(AValeur);
}

void Ajouter32(Octets& A, std::uint32_t AValeur) {
    const std::size_t n = A.size();
    A.resize(n + 4);
    PetitBoutiste::Ecrire32(A.data() + n, AValeur);
}

void Ajouter64(Octets& A, std::uint64_t AValeur) {
    const std::size_t n = A.size();
    A.resize(n + 8);
    PetitBoutiste::Ecrire64(A.data() + n, AValeur);
}

std::uint64_t MotEnTete(std::uint8_t AVersion) {
    return kSignaturePaquetTcp | AVersion;
}

Octets Compresser(std::span<const Octet> AOctets) {
    uLongf taille = compressBound(static_cast<uLong>(AOctets.size()));
    Octets sortie(taille);
    const int r = compress2(sortie.data(), &taille, AOctets.data(),
                            static_cast<uLong>(AOctets.size()), Z_DEFAULT_COMPRESSION);
    if (r == Z_MEM_ERROR) throw std::bad_alloc();
    if (r != Z_OK) throw Exception(OrdresTcp_RS_CorpsCompresseInvalide);
    sortie.resize(taille);
    return sortie;
}

// Inflates in steps, never holding more than the cap: the announced size of
// a compressed body says nothing of what it inflates to.
Octets Decompresser(std::span<const Octet> ACorps) {
    z_stream flux{};
    if (inflateInit(&flux) != Z_OK) throw std::bad_alloc();
    struct Fin {
        z_stream& F;
        ~Fin() { inflateEnd(&F); }
    } fin{flux};
    flux.next_in = const_cast<Bytef*>(ACorps.data());
    flux.avail_in = static_cast<uInt>(ACorps.size());
    const std::size_t cap = TailleOrdreTcpMax();
    Octets sortie;
    Octet morceau[16384];
    for (;;) {
        flux.next_out = morceau;
        flux.avail_out = sizeof morceau;
        const int r = inflate(&flux, Z_NO_FLUSH);
        if (r == Z_MEM_ERROR) throw std::bad_alloc();
        const std::size_t produits = sizeof morceau - flux.avail_out;
        if (sortie.size() + produits > cap) throw Exception(OrdresTcp_RS_TailleOrdreTropGrande);
        sortie.insert(sortie.end(), morceau, morceau + produits);
        if (r == Z_STREAM_END) return sortie;
        if (r != Z_OK || (produits == 0 && flux.avail_in == 0))
            throw Exception(OrdresTcp_RS_CorpsCompresseInvalide);
    }
}

}  // namespace

EMauvaisFormatEchangeDonneesException::EMauvaisFormatEchangeDonneesException(String ANomCanal,
                                                                             String ARaison)
    : Exception(std::move(ARaison)), FNomCanal(std::move(ANomCanal)) {}

EMauvaiseVersionPaquet::EMauvaiseVersionPaquet() : Exception(OrdresTcp_RS_MauvaisFormatPaquet) {}

std::uint32_t TailleOrdreTcpMax() {
    return GTailleOrdreMax.load();
}

void DefinirTailleOrdreTcpMax(std::uint32_t ATaille) {
    GTailleOrdreMax.store(ATaille);
}

namespace OrdresTcp {

Octets ConstruireOrdre(TypeIdentConnexion AIdentConnexion, std::uint32_t AOrdreId,
                       std::vector<Octets>& APieces) {
    std::size_t p = 0;
    for (const Octets& piece : APieces) p += piece.size();
    Octets ordre;
    ordre.reserve(kTailleEnTeteOrdreTcp + p);
    Ajouter64(ordre, MotEnTete(kVersionPaquetTcp));
    Ajouter8(ordre, AOrdreId == CM_ENVOYER_OrdreReseau ? kGenreOrdreReseau : kGenreOrdreOrdinaire);
    Ajouter32(ordre, AOrdreId);
    Ajouter32(ordre, static_cast<std::uint32_t>(AIdentConnexion));
    Ajouter32(ordre, static_cast<std::uint32_t>(p));
    for (auto it = APieces.rbegin(); it != APieces.rend(); ++it) {
        ordre.insert(ordre.end(), it->begin(), it->end());
        Octets().swap(*it);
    }
    APieces.clear();
    return ordre;
}

Octets ConstruirePaquet(std::span<const Octet> AOrdre, std::uint8_t AVersion,
                        std::uint8_t AFormeCorps) {
    Octets compresse;
    std::span<const Octet> corps = AOrdre;
    if (AFormeCorps == kFormeCorpsZlib) {
        compresse = Compresser(AOrdre);
        corps = compresse;
    }
    Octets paquet;
    paquet.reserve(kTailleEnTetePaquetTcp + corps.size());
    Ajouter64(paquet, MotEnTete(AVersion));
    Ajouter8(paquet, AFormeCorps);
    Ajouter32(paquet, static_cast<std::uint32_t>(corps.size()));
    paquet.insert(paquet.end(), corps.begin(), corps.end());
    return paquet;
}

Octets PaquetOrdre(TypeIdentConnexion AIdentConnexion, std::uint32_t AOrdreId,
                   std::vector<Octets>& APieces) {
    const Octets ordre = ConstruireOrdre(AIdentConnexion, AOrdreId, APieces);
    return ConstruirePaquet(ordre, kVersionPaquetTcp, ordre[8]);
}

Octets SousEnTeteOrdreReseau(TypeIdentConnexion AIdentConnexion, std::int32_t AAutorisations,
                             std::size_t ATailleDonnees) {
    Octets s;
    s.reserve(kTailleSousEnTeteOrdreReseau);
    Ajouter8(s, kVersionPaquetTcp);
    Ajouter8(s, 0);
    Ajouter32(s, static_cast<std::uint32_t>(AIdentConnexion));
    Ajouter32(s, static_cast<std::uint32_t>(AAutorisations));
    Ajouter32(s, static_cast<std::uint32_t>(ATailleDonnees));
    return s;
}

bool DecoderOrdre(std::span<const Octet> ACorps, std::uint8_t AFormeCorps, TypeOrdreTcp& AOrdre) {
    Octets decompresse;
    std::span<const Octet> ordre = ACorps;
    if (AFormeCorps == kFormeCorpsZlib) {
        decompresse = Decompresser(ACorps);
        ordre = decompresse;
    } else if (ACorps.size() > TailleOrdreTcpMax()) {
        throw Exception(OrdresTcp_RS_TailleOrdreTropGrande);
    }
    LecteurOctets lecteur(ordre);
    std::uint8_t version = 0;
    std::uint64_t mot = 0;
    if (!lecteur.Lire8(version)) throw EMauvaiseVersionPaquet();
    lecteur = LecteurOctets(ordre);
    if (!lecteur.Lire64(mot) || mot != MotEnTete(version)) throw EMauvaiseVersionPaquet();
    std::uint8_t genre = 0;
    std::uint32_t ordreId = 0;
    if (!lecteur.Lire8(genre) || !lecteur.Lire32(ordreId)) throw EMauvaiseVersionPaquet();
    bool pris = true;
    if (genre != 0) {
        if (version != kVersionPaquetTcp) throw EMauvaiseVersionPaquet();
        if (ordreId == CM_ENVOYER_OrdreReseau)
            pris = genre == kGenreOrdreReseau;
        else if (genre != kGenreOrdreOrdinaire)
            throw EMauvaiseVersionPaquet();
    }
    std::uint32_t ident = 0;
    std::uint32_t taille = 0;
    if (!lecteur.Lire32(ident) || !lecteur.Lire32(taille) || taille > lecteur.Restants())
        throw EMauvaiseVersionPaquet();
    const std::span<const Octet> parametres = lecteur.Reste().first(taille);
    AOrdre.OrdreId = ordreId;
    AOrdre.IdentConnexion = static_cast<TypeIdentConnexion>(ident);
    AOrdre.Parametres.assign(parametres.begin(), parametres.end());
    return pris;
}

bool LirePaquet(TBufferDynamique& ABuffer, const String& ANomCanal, TypeOrdreTcp& AOrdre,
                TTraceSimple* ATrace) {
    auto tracer = [&](const String& ATexte) {
        if (ATrace) ATrace->Tracer(ATexte, 1);
    };
    ABuffer.Sauver();
    Octet version = 0;
    if (!ABuffer.Get(&version, 1)) {
        ABuffer.Restaurer();
        return false;
    }
    if (version != kVersionPaquetTcp) {
        ABuffer.Clear();
        const String texte = Format(ChargerChaineRessource(OrdresTcp_RS_VersionNonSupportee_D),
                                    {static_cast<int>(version)});
        tracer(texte);
        throw EMauvaisFormatEchangeDonneesException(ANomCanal, texte);
    }
    ABuffer.Restaurer();
    ABuffer.Sauver();
    Octet entete[kTailleEnTetePaquetTcp];
    if (!ABuffer.Get(entete, 8)) {
        ABuffer.Restaurer();
        return false;
    }
    const std::uint64_t mot = PetitBoutiste::Lire64(entete);
    if ((mot & kMasqueSignaturePaquetTcp) != kSignaturePaquetTcp) {
        ABuffer.Clear();
        const String texte = Format(ChargerChaineRessource(OrdresTcp_RS_SignatureInconnue_X),
                                    {mot & kMasqueSignaturePaquetTcp});
        tracer(texte);
        throw EMauvaisFormatEchangeDonneesException(ANomCanal, texte);
    }
    try {
        if (!ABuffer.Get(entete + 8, 5)) {
            ABuffer.Restaurer();
            return false;
        }
        const std::uint8_t forme = entete[8];
        const auto longueur = static_cast<std::int32_t>(PetitBoutiste::Lire32(entete + 9));
        if (longueur < 0 || longueur > kTailleCorpsPaquetTcpMax)
            throw Exception(OrdresTcp_RS_TailleErronee);
        // The body is copied only once all of it has arrived: the length
        // announced allocates nothing.
        if (longueur == 0 || ABuffer.GetSize() < static_cast<std::uint64_t>(longueur)) {
            ABuffer.Restaurer();
            return false;
        }
        Octets corps(static_cast<std::size_t>(longueur));
        ABuffer.Get(corps.data(), corps.size());
        ABuffer.ReInitSauvegarde();
        return DecoderOrdre(corps, forme, AOrdre);
    } catch (const std::bad_alloc&) {
        AOrdre.Parametres.clear();
        ABuffer.Clear();
        throw;
    } catch (const Exception& e) {
        tracer(
            Format(ChargerChaineRessource(OrdresTcp_RS_TraceExceptionDecodage_S), {e.Message()}));
        AOrdre.Parametres.clear();
        ABuffer.Clear();
        throw EMauvaisFormatEchangeDonneesException(
            ANomCanal,
            Format(ChargerChaineRessource(OrdresTcp_RS_ExceptionDecodage_S), {e.Message()}));
    }
}

bool LireOrdreReseau(std::span<const Octet> AParametres, TypeIdentConnexion& AIdentConnexion,
                     std::int32_t& AAutorisations, std::span<const Octet>& ADonnees) {
    if (AParametres.size() < kTailleSousEnTeteOrdreReseau) return false;
    const auto ident = static_cast<std::int32_t>(PetitBoutiste::Lire32(AParametres.data() + 2));
    const auto autorisations =
        static_cast<std::int32_t>(PetitBoutiste::Lire32(AParametres.data() + 6));
    const auto longueur = static_cast<std::int32_t>(PetitBoutiste::Lire32(AParametres.data() + 10));
    if (longueur < 0 ||
        static_cast<std::size_t>(longueur) > AParametres.size() - kTailleSousEnTeteOrdreReseau)
        return false;
    AIdentConnexion = ident;
    AAutorisations = autorisations;
    ADonnees =
        AParametres.subspan(kTailleSousEnTeteOrdreReseau, static_cast<std::size_t>(longueur));
    return true;
}

}  // namespace OrdresTcp

}  // namespace vx
