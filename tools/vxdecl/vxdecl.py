#!/usr/bin/env python3
"""Generator of the type declarations.

Reads a declaration file (*.vxd) written in a small Pascal-like language and
writes a C++ header and source: the C++ declarations of the types, and their
run-time descriptions (DescriptionType<T> and TypeInfo_<Nom>()).

Grammar (comments: // to the end of the line, or (* ... *)):

  fichier      = { inclure } "type" { declaration | copie } ;
  inclure      = "inclure" CHAINE ";" ;                 header included by the output
  declaration  = [ attributs ] NOM "=" definition ";" ;
  attributs    = "[" attribut { "," attribut } "]" ;
  attribut     = NOM [ "(" texte jusqu'à la parenthèse fermante ")" ] ;
  definition   = enumeration | ensemble | plage | tableau | enregistrement | interface ;
  enumeration  = "(" NOM { "," NOM } ")" ;
  ensemble     = "set" "of" ( NOM | plage ) ;
  plage        = ENTIER ".." ENTIER ;
  tableau      = "array" [ "[" ( NOM | plage ) "]" ] "of" type ;
  enregistrement = "record" ( { [ attributs ] NOM { "," NOM } ":" type ";" } "end" | "externe" ) ;
  interface    = "interface" "(" NOM ")" "[" CHAINE "]" ( { methode } "end" | "externe" ) ;
  methode      = ( "procedure" NOM [ parametres ] | "function" NOM [ parametres ] ":" type ) ";" ;
  parametres   = "(" [ parametre { ";" parametre } ] ")" ;
  parametre    = [ "const" | "var" | "out" | "adresse" ] NOM { "," NOM } ":" [ "array" "of" ] type ;
  type         = NOM | "array" "of" type | "array" "[" ( NOM | plage ) "]" "of" type ;
  copie        = "copie" NOM ( "->" | "<->" ) NOM ":" champ_copie { "," champ_copie } ";" ;
  champ_copie  = NOM [ "=" NOM ] ;

A parameter declared "adresse" is passed where it lies (not through a
reference), in and out: the callee may change it and the change comes back.

Names of base types: Boolean ShortInt Byte SmallInt Word Integer Cardinal
Int64 UInt64 Single Double TDateTime Char AnsiChar string TGUID TBytes.
An included header generated from another declaration file ('dir/X.vxd.h')
makes the types of dir/X.vxd (found from the project's root) known here:
fields, sets and parameters may use them; they are not declared again.
An interface declared "externe" is a C++ interface (its header included
with "inclure"): it is named by its GUID so that fields, arrays and
parameters may hold it; its class is not written here. A record declared "externe" is a C++ record
(its header included) with its own description (DescriptionType<T>), so
that fields, arrays and parameters may hold it; it is not written here.
Values of interface types are RefPtr<I> in C++.

A copy ("copie A -> B: ...") names fields that two records hold as the
same value, so that the copies between them are written once: the output
gains CopierChamps(const A& ASource, B& ACible), which sets each field of
B listed from the field of A, and nothing else; "<->" also writes the copy
from B to A. A field is named as A calls it, followed by "= Nom" when B
calls it otherwise. A record the declarations know (declared here or in an
included declaration file) must hold every field named, of the same type
on both sides; a record they do not know is a C++ record whose header is
included, whose fields the compiler checks. The copies come last in both
outputs.

With --souches, a third output holds the call stubs of each interface the
file declares (not of external ones): a class implementing the interface
whose methods lay their arguments in a call frame and hand it to the
interface hub, and a dispatcher that calls a method of a real
implementation from a call frame; both are registered by GUID at start-up.
That output is compiled by a library at or above the remote-invocation
layer, never by the library of a lower declaration file.

An attribute is written in C++ as std::make_shared<const Nom>(arguments),
its text arguments ('...') becoming u"..." literals. An argument that names a
class (the system's prefix T followed by a capital: TComparerDomaine) is a
class reference: it becomes std::type_identity<TComparerDomaine>{}, so that
the attribute's constructor receives the class itself and takes what it
needs of it.
"""

import argparse
import os
import re
import sys

BASES = {
    # name: (C++ type, description function, passed by const reference)
    "boolean": ("bool", "TypeInfoBoolean()", False),
    "shortint": ("std::int8_t", "TypeInfoShortInt()", False),
    "byte": ("std::uint8_t", "TypeInfoByte()", False),
    "smallint": ("std::int16_t", "TypeInfoSmallInt()", False),
    "word": ("std::uint16_t", "TypeInfoWord()", False),
    "integer": ("std::int32_t", "TypeInfoInteger()", False),
    "longint": ("std::int32_t", "TypeInfoInteger()", False),
    "cardinal": ("std::uint32_t", "TypeInfoCardinal()", False),
    "longword": ("std::uint32_t", "TypeInfoCardinal()", False),
    "int64": ("std::int64_t", "TypeInfoInt64()", False),
    "uint64": ("std::uint64_t", "TypeInfoUInt64()", False),
    "single": ("float", "TypeInfoSingle()", False),
    "double": ("double", "TypeInfoDouble()", False),
    "tdatetime": ("TDateTime", "TypeInfoTDateTime()", False),
    "char": ("Char", "TypeInfoWideChar()", False),
    "ansichar": ("std::uint8_t", "TypeInfoAnsiChar()", False),
    "string": ("String", "TypeInfoString()", True),
    "tguid": ("TGUID", "TypeInfoTGUID()", True),
    "tbytes": ("Octets", "TypeInfoTBytes()", True),
}


class ErreurDeclaration(Exception):
    pass


# --- Lexer ---------------------------------------------------------------------

JETON = re.compile(r"""
    (?P<blanc>\s+)
  | (?P<commentaire>//[^\n]*|\(\*.*?\*\))
  | (?P<chaine>'(?:[^']|'')*')
  | (?P<plage>\.\.)
  | (?P<fleche><->|->)
  | (?P<entier>-?\d+)
  | (?P<nom>[A-Za-z_][A-Za-z0-9_]*)
  | (?P<ponct>[=;:,()\[\].])
""", re.VERBOSE | re.DOTALL)


def jetons(texte, fichier):
    pos, ligne = 0, 1
    while pos < len(texte):
        m = JETON.match(texte, pos)
        if not m:
            raise ErreurDeclaration(f"{fichier}:{ligne}: caractère inattendu {texte[pos]!r}")
        genre = m.lastgroup
        valeur = m.group(genre)
        if genre not in ("blanc", "commentaire"):
            yield (genre, valeur, ligne)
        ligne += valeur.count("\n")
        pos = m.end()
    yield ("fin", "", ligne)


class Lecteur:
    def __init__(self, texte, fichier):
        self.fichier = fichier
        self.j = list(jetons(texte, fichier))
        self.i = 0

    def courant(self):
        return self.j[self.i]

    def erreur(self, message):
        raise ErreurDeclaration(f"{self.fichier}:{self.courant()[2]}: {message}")

    def est(self, valeur):
        g, v, _ = self.courant()
        return g != "chaine" and v.lower() == valeur.lower()

    def prendre(self, valeur=None, genre=None):
        g, v, _ = self.courant()
        if valeur is not None and not self.est(valeur):
            self.erreur(f"« {valeur} » attendu, « {v} » trouvé")
        if genre is not None and g != genre:
            self.erreur(f"{genre} attendu, « {v} » trouvé")
        self.i += 1
        return v

    def si(self, valeur):
        if self.est(valeur):
            self.i += 1
            return True
        return False

    def nom(self):
        return self.prendre(genre="nom")


# --- Model ---------------------------------------------------------------------

class Type:
    """A type expression: a name, an anonymous array or a subrange."""

    def __init__(self, genre, nom=None, element=None, index=None, mini=None, maxi=None):
        self.genre = genre  # "nom", "dyn", "fixe", "plage"
        self.nom = nom
        self.element = element
        self.index = index
        self.mini = mini
        self.maxi = maxi


class Declaration:
    def __init__(self, nom, genre, ligne):
        self.nom = nom
        self.genre = genre
        self.ligne = ligne
        self.attributs = []
        self.valeurs = []       # enumeration
        self.element = None     # set, array: Type
        self.index = None       # fixed array: Type
        self.champs = []        # record: (nom, Type, attributs)
        self.parent = None      # interface
        self.guid = None
        self.methodes = []      # (nom, [(nom, mode, ouvert, Type)], Type or None)
        self.externe = False    # interface or record declared in C++


class Copie:
    """Fields two records hold as the same value: (field of the source,
    field of the target) pairs, copied from source to target, and back
    when both ways."""

    def __init__(self, source, cible, deux_sens, champs, ligne):
        self.source = source
        self.cible = cible
        self.deux_sens = deux_sens
        self.champs = champs
        self.ligne = ligne


def lire_copie(l):
    ligne = l.courant()[2]
    l.prendre("copie")
    source = l.nom()
    g, v, _ = l.courant()
    if g != "fleche":
        l.erreur(f"« -> » ou « <-> » attendu, « {v} » trouvé")
    l.prendre()
    cible = l.nom()
    l.prendre(":")
    champs = []
    while True:
        de = l.nom()
        vers = l.nom() if l.si("=") else de
        champs.append((de, vers))
        if not l.si(","):
            break
    l.prendre(";")
    return Copie(source, cible, v == "<->", champs, ligne)


def lire_attributs(l):
    attributs = []
    if not l.si("["):
        return attributs
    while True:
        nom = l.nom()
        args = ""
        if l.si("("):
            profondeur, morceaux = 1, []
            while True:
                g, v, _ = l.courant()
                if g == "fin":
                    l.erreur("attribut non terminé")
                if v == "(":
                    profondeur += 1
                elif v == ")":
                    profondeur -= 1
                    if profondeur == 0:
                        l.prendre()
                        break
                suivant = l.j[l.i + 1][1] if l.i + 1 < len(l.j) else ""
                morceaux.append(cpp_argument(g, v, suivant))
                l.prendre()
            args = " ".join(morceaux).replace(" , ", ", ")
        attributs.append((nom, args))
        if not l.si(","):
            break
    l.prendre("]")
    return attributs


CLASSE = re.compile(r"T[A-Z][A-Za-z0-9_]*")


def cpp_argument(genre, valeur, suivant):
    if genre == "chaine":
        return 'u"' + valeur[1:-1].replace("''", "'").replace("\\", "\\\\").replace('"', '\\"') + '"'
    if genre == "nom" and suivant != "(" and CLASSE.fullmatch(valeur):
        return f"std::type_identity<{valeur}>{{}}"
    return valeur


def lire_index(l):
    if l.courant()[0] == "entier":
        mini = int(l.prendre())
        l.prendre("..")
        maxi = int(l.prendre(genre="entier"))
        return Type("plage", mini=mini, maxi=maxi)
    return Type("nom", nom=l.nom())


def lire_type(l):
    if l.si("array"):
        index = None
        if l.si("["):
            index = lire_index(l)
            l.prendre("]")
        l.prendre("of")
        element = lire_type(l)
        return Type("fixe" if index else "dyn", element=element, index=index)
    return Type("nom", nom=l.nom())


def lire_parametres(l):
    parametres = []
    if not l.si("("):
        return parametres
    if l.si(")"):
        return parametres
    while True:
        mode = "valeur"
        for m in ("const", "var", "out", "adresse"):
            if l.si(m):
                mode = m
        noms = [l.nom()]
        while l.si(","):
            noms.append(l.nom())
        l.prendre(":")
        ouvert = False
        if l.est("array") and l.j[l.i + 1][1].lower() == "of":
            l.prendre("array")
            l.prendre("of")
            ouvert = True
        t = lire_type(l)
        for n in noms:
            parametres.append((n, mode, ouvert, t))
        if not l.si(";"):
            break
    l.prendre(")")
    return parametres


def lire_definition(l, d):
    if l.si("("):
        d.genre = "enumeration"
        d.valeurs.append(l.nom())
        while l.si(","):
            d.valeurs.append(l.nom())
        l.prendre(")")
    elif l.si("set"):
        l.prendre("of")
        d.genre = "ensemble"
        d.element = lire_index(l)
    elif l.si("record"):
        d.genre = "enregistrement"
        if l.si("externe"):
            d.externe = True
            return
        while not l.si("end"):
            attributs = lire_attributs(l)
            noms = [l.nom()]
            while l.si(","):
                noms.append(l.nom())
            l.prendre(":")
            t = lire_type(l)
            l.prendre(";")
            for n in noms:
                d.champs.append((n, t, attributs))
    elif l.si("interface"):
        d.genre = "interface"
        l.prendre("(")
        d.parent = l.nom()
        l.prendre(")")
        l.prendre("[")
        guid = l.prendre(genre="chaine")[1:-1]
        if not re.fullmatch(r"\{[0-9A-Fa-f]{8}-[0-9A-Fa-f]{4}-[0-9A-Fa-f]{4}-[0-9A-Fa-f]{4}-[0-9A-Fa-f]{12}\}", guid):
            l.erreur(f"GUID mal formé : {guid}")
        d.guid = guid.upper()
        l.prendre("]")
        if l.si("externe"):
            d.externe = True
            return
        while not l.si("end"):
            if l.si("procedure"):
                nom = l.nom()
                params = lire_parametres(l)
                resultat = None
            else:
                l.prendre("function")
                nom = l.nom()
                params = lire_parametres(l)
                l.prendre(":")
                resultat = lire_type(l)
            l.prendre(";")
            d.methodes.append((nom, params, resultat))
    elif l.courant()[0] == "entier":
        d.genre = "plage"
        d.element = lire_index(l)
    elif l.est("array"):
        t = lire_type(l)
        d.genre = "tableau"
        d.element = t.element
        d.index = t.index
    else:
        l.erreur(f"définition de type attendue, « {l.courant()[1]} » trouvé")


def lire(texte, fichier):
    l = Lecteur(texte, fichier)
    inclusions = []
    while l.si("inclure"):
        inclusions.append(l.prendre(genre="chaine")[1:-1])
        l.prendre(";")
    l.prendre("type")
    declarations = []
    copies = []
    while l.courant()[0] != "fin":
        if l.est("copie") and l.j[l.i + 1][1] != "=":
            copies.append(lire_copie(l))
            continue
        attributs = lire_attributs(l)
        ligne = l.courant()[2]
        d = Declaration(l.nom(), None, ligne)
        d.attributs = attributs
        l.prendre("=")
        lire_definition(l, d)
        l.prendre(";")
        declarations.append(d)
    return inclusions, declarations, copies


# --- Emitter -------------------------------------------------------------------

def lire_externes(inclusions, racine, fichier, externes, lus):
    """The declarations of the files whose generated headers are included,
    and of the files they include in turn, by lower-case name."""
    for i in inclusions:
        if not i.endswith(".vxd.h"):
            continue
        chemin = os.path.normpath(os.path.join(racine, i[:-2]))
        if chemin in lus:
            continue
        lus.append(chemin)
        if not os.path.isfile(chemin):
            raise ErreurDeclaration(f"{fichier}:1: déclarations introuvables : {i[:-2]}")
        with open(chemin, encoding="utf-8") as f:
            autres_inclusions, declarations, _ = lire(f.read(), chemin)
        for d in declarations:
            externes.setdefault(d.nom.lower(), d)
        lire_externes(autres_inclusions, racine, chemin, externes, lus)


class Generateur:
    def __init__(self, inclusions, declarations, fichier, entete_relatif, racine=None, copies=()):
        self.inclusions = inclusions
        self.declarations = declarations
        self.copies = list(copies)
        self.fichier = fichier
        self.entete_relatif = entete_relatif
        self.par_nom = {}
        # Declaration files read for the included headers.
        self.dependances = []
        externes = {}
        lire_externes(inclusions, racine or os.path.dirname(os.path.abspath(fichier)), fichier,
                      externes, self.dependances)
        for d in declarations:
            cle = d.nom.lower()
            if cle in self.par_nom or cle in BASES or cle in externes:
                raise ErreurDeclaration(f"{fichier}:{d.ligne}: type {d.nom} déclaré deux fois")
            self.par_nom[cle] = d
        # Included types are known by name but generated by their own file.
        for cle, d in externes.items():
            self.par_nom.setdefault(cle, d)
        self.anonymes = []  # (identifiant, code qui construit la description)
        self.anonymes_par_nom = {}  # one description per anonymous type text
        self.verifier_copies()

    def erreur(self, d, message):
        raise ErreurDeclaration(f"{self.fichier}:{d.ligne}: {message}")

    def declaration(self, nom, d):
        cle = nom.lower()
        if cle not in self.par_nom:
            self.erreur(d, f"type inconnu : {nom}")
        return self.par_nom[cle]

    # --- copies

    def champs_connus(self, nom, c):
        """The fields of a record the declarations know, by name; None for a
        name they do not know (a C++ record)."""
        d = self.par_nom.get(nom.lower())
        if d is None:
            return None
        if d.genre != "enregistrement":
            self.erreur(c, f"{nom} n'est pas un enregistrement")
        if d.externe:
            return None
        return {n: t for n, t, _ in d.champs}

    def verifier_copies(self):
        sens_vus = set()
        for c in self.copies:
            sens = [(c.source, c.cible)] + ([(c.cible, c.source)] if c.deux_sens else [])
            for de, vers in sens:
                if (de.lower(), vers.lower()) in sens_vus:
                    self.erreur(c, f"copie de {de} vers {vers} déclarée deux fois")
                sens_vus.add((de.lower(), vers.lower()))
            source = self.champs_connus(c.source, c)
            cible = self.champs_connus(c.cible, c)
            for cote, noms in ((0, [de for de, _ in c.champs]), (1, [vers for _, vers in c.champs])):
                for n in noms:
                    if noms.count(n) > 1:
                        self.erreur(c, f"champ {(c.source, c.cible)[cote]}.{n} copié deux fois")
            for de, vers in c.champs:
                if source is not None and de not in source:
                    self.erreur(c, f"champ inconnu : {c.source}.{de}")
                if cible is not None and vers not in cible:
                    self.erreur(c, f"champ inconnu : {c.cible}.{vers}")
                if source is not None and cible is not None:
                    ts, tc = self.nom_type(source[de]), self.nom_type(cible[vers])
                    if ts.lower() != tc.lower():
                        self.erreur(c, f"types différents : {c.source}.{de} ({ts}) et "
                                       f"{c.cible}.{vers} ({tc})")

    def sens_copies(self):
        """(source, target, [(source field, target field)]) for each way."""
        for c in self.copies:
            yield c.source, c.cible, c.champs
            if c.deux_sens:
                yield c.cible, c.source, [(vers, de) for de, vers in c.champs]

    def entete_copies(self):
        s = []
        for c in self.copies:
            sens = "both ways" if c.deux_sens else f"from {c.source}"
            s.append(f"// The fields {c.source} and {c.cible} hold as the same value, copied {sens}.")
            s.append(f"void CopierChamps(const {c.source}& ASource, {c.cible}& ACible);")
            if c.deux_sens:
                s.append(f"void CopierChamps(const {c.cible}& ASource, {c.source}& ACible);")
            s.append("")
        return s

    def source_copies(self):
        s = []
        for source, cible, champs in self.sens_copies():
            s.append(f"void CopierChamps(const {source}& ASource, {cible}& ACible) {{")
            s += [f"    ACible.{vers} = ASource.{de};" for de, vers in champs]
            s.append("}")
            s.append("")
        return s

    # C++ type of a type expression.
    def cpp(self, t, d):
        if t.genre == "nom":
            if t.nom.lower() in BASES:
                return BASES[t.nom.lower()][0]
            cible = self.declaration(t.nom, d)
            if cible.genre == "plage":
                return self.cpp_plage(cible.element)
            if cible.genre == "interface":
                return f"RefPtr<{cible.nom}>"
            return cible.nom
        if t.genre == "dyn":
            return f"std::vector<{self.cpp(t.element, d)}>"
        if t.genre == "fixe":
            return f"std::array<{self.cpp(t.element, d)}, {self.nombre_index(t.index, d)}>"
        return self.cpp_plage(t)

    def cpp_plage(self, p):
        if p.mini >= 0 and p.maxi <= 255:
            return "std::uint8_t"
        if p.mini >= -128 and p.maxi <= 127:
            return "std::int8_t"
        if p.mini >= 0 and p.maxi <= 65535:
            return "std::uint16_t"
        if p.mini >= -32768 and p.maxi <= 32767:
            return "std::int16_t"
        return "std::int32_t"

    def bornes(self, t, d):
        """(mini, maxi, description of the ordinal type) of an index or set element."""
        if t.genre == "plage":
            return t.mini, t.maxi, self.description_plage(t)
        if t.nom.lower() in BASES:
            if t.nom.lower() == "boolean":
                return 0, 1, "TypeInfoBoolean()"
            if t.nom.lower() in ("byte", "ansichar"):
                return 0, 255, BASES[t.nom.lower()][1]
            self.erreur(d, f"{t.nom} ne peut servir d'index ni d'élément d'ensemble")
        cible = self.declaration(t.nom, d)
        if cible.genre == "enumeration":
            return 0, len(cible.valeurs) - 1, f"TypeInfo_{cible.nom}()"
        if cible.genre == "plage":
            return cible.element.mini, cible.element.maxi, f"TypeInfo_{cible.nom}()"
        self.erreur(d, f"{t.nom} n'est pas un type ordinal")

    def nombre_index(self, index, d):
        mini, maxi, _ = self.bornes(index, d)
        return maxi - mini + 1

    def type_parametre(self, t, mode, ouvert, d):
        if ouvert:
            return f"const std::vector<{self.cpp(t, d)}>&"
        c = self.cpp(t, d)
        if mode in ("var", "out", "adresse"):
            return f"{c}&"
        if self.par_reference(t):
            return f"const {c}&"
        return c

    def par_reference(self, t):
        if t.genre in ("dyn", "fixe"):
            return True
        if t.genre == "plage":
            return False
        cle = t.nom.lower()
        if cle in BASES:
            return BASES[cle][2]
        cible = self.par_nom[cle]
        return cible.genre in ("enregistrement", "tableau", "ensemble", "interface")

    # Description of a type expression: a C++ expression giving a PTypeInfo.
    def description(self, t, d):
        if t.genre == "nom":
            if t.nom.lower() in BASES:
                return BASES[t.nom.lower()][1]
            cible = self.declaration(t.nom, d)
            if cible.genre == "enregistrement" and cible.externe:
                return f"TypeInfoDe<{cible.nom}>()"
            return f"TypeInfo_{cible.nom}()"
        return self.anonyme(t, d)

    def description_plage(self, p):
        return self.anonyme(p, None)

    def anonyme(self, t, d):
        cle = self.nom_type(t)
        if cle in self.anonymes_par_nom:
            return self.anonymes_par_nom[cle]
        ident = f"gAnonyme{len(self.anonymes)}"
        lignes = [f"const TTypeInfo* {ident}() {{", "    static const TTypeInfo t = [] {", "        TTypeInfo r;"]
        if t.genre == "plage":
            ot = {"std::uint8_t": "otUByte", "std::int8_t": "otSByte", "std::uint16_t": "otUWord",
                  "std::int16_t": "otSWord", "std::int32_t": "otSLong"}[self.cpp_plage(t)]
            lignes += ["        r.Kind = tkInteger;",
                       f'        r.Nom = u"{t.mini}..{t.maxi}";',
                       f"        r.OrdType = {ot};",
                       f"        r.MinValue = {t.mini};",
                       f"        r.MaxValue = {t.maxi};",
                       f"        r.Taille = sizeof({self.cpp_plage(t)});"]
        else:
            lignes += self.lignes_tableau(t, d, cle)
        lignes += ["        return r;", "    }();", "    return &t;", "}"]
        self.anonymes.append((ident, lignes))
        self.anonymes_par_nom[cle] = f"{ident}()"
        return f"{ident}()"

    def nom_type(self, t):
        if t.genre == "nom":
            return t.nom
        if t.genre == "plage":
            return f"{t.mini}..{t.maxi}"
        if t.genre == "fixe":
            return f"array[{self.nom_type(t.index)}] of {self.nom_type(t.element)}"
        return f"array of {self.nom_type(t.element)}"

    def lignes_tableau(self, t, d, nom):
        c = self.cpp(t, d)
        lignes = [f'        r.Nom = u"{nom}";',
                  f"        r.Taille = sizeof({c});",
                  f"        r.TypeElement = {self.description(t.element, d)};"]
        if t.genre == "dyn":
            lignes += ["        r.Kind = tkDynArray;",
                       f"        r.OperationsTableau = OperationsTableauDe<{self.cpp(t.element, d)}>();",
                       f"        r.Operations = OperationsValeurDe<{c}>();"]
        else:
            lignes += ["        r.Kind = tkArray;",
                       f"        r.NombreElements = {self.nombre_index(t.index, d)};"]
            # A subrange index is described too, so that its bounds are known.
            lignes.append(f"        r.TypeIndex = {self.bornes(t.index, d)[2]};")
            lignes.append(f"        r.Operations = OperationsValeurDe<{c}>();")
        return lignes

    def attributs(self, attributs, cible):
        return [f"        {cible}.push_back(std::make_shared<const {n}>({a}));" for n, a in attributs]

    # --- header

    def entete(self):
        sortie = ["// Generated from " + os.path.basename(self.fichier) + ": do not edit.",
                  "#pragma once", "",
                  "#include <array>", "#include <cstdint>", "#include <vector>", "",
                  '#include "foundation/core/DateTime.h"',
                  '#include "foundation/objects/ObjetInterfacable.h"',
                  '#include "foundation/types/Ensemble.h"',
                  '#include "foundation/types/TypeInfo.h"']
        sortie += [f'#include "{i}"' for i in self.inclusions]
        sortie += ["", "namespace vx {", ""]
        for d in self.declarations:
            sortie += self.entete_declaration(d)
            sortie.append("")
        sortie += self.entete_copies()
        sortie += ["}  // namespace vx", ""]
        return "\n".join(sortie)

    def entete_declaration(self, d):
        s = []
        if d.genre == "enregistrement" and d.externe:
            return [f"// {d.nom}: declared in C++."]
        if d.genre == "enumeration":
            n = len(d.valeurs)
            sous = "std::uint8_t" if n <= 256 else "std::uint16_t" if n <= 65536 else "std::uint32_t"
            s.append(f"enum {d.nom} : {sous} {{ {', '.join(d.valeurs)} }};")
        elif d.genre == "ensemble":
            mini, maxi, _ = self.bornes(d.element, d)
            if maxi - mini > 255:
                self.erreur(d, "un ensemble tient au plus 256 valeurs")
            elem = self.cpp(d.element, d)
            s.append(f"using {d.nom} = TEnsemble<{elem}, {mini}, {maxi}>;")
        elif d.genre == "plage":
            s.append(f"using {d.nom} = {self.cpp_plage(d.element)};")
        elif d.genre == "tableau":
            s.append(f"using {d.nom} = {self.cpp(Type('fixe' if d.index else 'dyn', element=d.element, index=d.index), d)};")
        elif d.genre == "enregistrement":
            s.append(f"struct {d.nom} {{")
            for n, t, _ in d.champs:
                s.append(f"    {self.cpp(t, d)} {n}{{}};")
            s.append("};")
        elif d.genre == "interface" and d.externe:
            s.append(f"// {d.nom}: declared in C++.")
        elif d.genre == "interface":
            parent = d.parent
            s.append(f"class {d.nom} : public {parent} {{")
            s.append("public:")
            if parent != "IInterface":
                s.append(f"    using Ancetre = {parent};")
            s.append(f'    static constexpr TGUID IID = Guid("{d.guid}");')
            for nom, params, resultat in d.methodes:
                retour = "void" if resultat is None else self.cpp(resultat, d)
                args = ", ".join(f"{self.type_parametre(t, m, o, d)} {n}" for n, m, o, t in params)
                s.append(f"    virtual {retour} {nom}({args}) = 0;")
            s.append("};")
        s.append(f"PTypeInfo TypeInfo_{d.nom}();")
        if d.genre in ("enumeration", "ensemble", "enregistrement", "interface"):
            s.append(f"template <> struct DescriptionType<{d.nom}> {{ static PTypeInfo Get() {{ return TypeInfo_{d.nom}(); }} }};")
        return s

    # --- source

    def source(self):
        corps = []
        for d in self.declarations:
            corps += self.source_declaration(d)
            corps.append("")
        sortie = ["// Generated from " + os.path.basename(self.fichier) + ": do not edit.",
                  f'#include "{self.entete_relatif}"', "", "#include <cstddef>", "#include <memory>",
                  "#include <type_traits>", "",
                  "namespace vx {", "", "namespace {", ""]
        for _, lignes in self.anonymes:
            sortie += lignes
            sortie.append("")
        sortie += ["}  // namespace", ""]
        sortie += corps
        sortie += self.source_copies()
        sortie += ["}  // namespace vx", ""]
        return "\n".join(sortie)

    def source_declaration(self, d):
        if d.genre == "enregistrement" and d.externe:
            return []
        s = [f"PTypeInfo TypeInfo_{d.nom}() {{", "    static const TTypeInfo t = [] {", "        TTypeInfo r;",
             f'        r.Nom = u"{d.nom}";']
        if d.genre == "enumeration":
            n = len(d.valeurs)
            ot = "otUByte" if n <= 256 else "otUWord" if n <= 65536 else "otULong"
            s += ["        r.Kind = tkEnumeration;", f"        r.OrdType = {ot};", "        r.MinValue = 0;",
                  f"        r.MaxValue = {n - 1};", f"        r.Taille = sizeof({d.nom});",
                  "        r.NomsValeurs = {" + ", ".join(f'u"{v}"' for v in d.valeurs) + "};"]
        elif d.genre == "ensemble":
            _, _, element = self.bornes(d.element, d)
            s += ["        r.Kind = tkSet;", f"        r.Taille = sizeof({d.nom});",
                  f"        r.TypeElement = {element};"]
        elif d.genre == "plage":
            p = d.element
            ot = {"std::uint8_t": "otUByte", "std::int8_t": "otSByte", "std::uint16_t": "otUWord",
                  "std::int16_t": "otSWord", "std::int32_t": "otSLong"}[self.cpp_plage(p)]
            s += ["        r.Kind = tkInteger;", f"        r.OrdType = {ot};", f"        r.MinValue = {p.mini};",
                  f"        r.MaxValue = {p.maxi};", f"        r.Taille = sizeof({d.nom});"]
        elif d.genre == "tableau":
            t = Type("fixe" if d.index else "dyn", element=d.element, index=d.index)
            s += [l for l in self.lignes_tableau(t, d, d.nom) if not l.startswith("        r.Nom = ")]
        elif d.genre == "enregistrement":
            s += ["        r.Kind = tkRecord;", f"        r.Taille = sizeof({d.nom});",
                  f"        r.Operations = OperationsValeurDe<{d.nom}>();"]
            for n, t, attributs in d.champs:
                s.append("        {")
                s.append(f"            TChampEnregistrement c{{u\"{n}\", offsetof({d.nom}, {n}), {self.description(t, d)}, {{}}}};")
                s += ["    " + l for l in self.attributs(attributs, "c.AttributsChamp")]
                s.append("            r.Champs.push_back(std::move(c));")
                s.append("        }")
        elif d.genre == "interface":
            s += ["        r.Kind = tkInterface;", f"        r.Taille = sizeof(void*);",
                  f"        r.Guid = {d.nom}::IID;"]
            if d.externe:
                s.insert(0, f'static_assert({d.nom}::IID == Guid("{d.guid}"), "{d.nom}: GUID of its C++ declaration");')
            elif d.parent != "IInterface":
                s.append(f"        r.Parent = TypeInfo_{self.declaration(d.parent, d).nom}();")
            for nom, params, resultat in d.methodes:
                s.append("        {")
                s.append(f'            TMethodeInterface m{{u"{nom}", {{}}, {"nullptr" if resultat is None else self.description(resultat, d)}}};')
                modes = {"valeur": "mpValeur", "const": "mpConst", "var": "mpVar", "out": "mpOut",
                         "adresse": "mpAdresse"}
                for n, m, o, t in params:
                    s.append(f'            m.Parametres.push_back({{u"{n}", {modes[m]}, {"true" if o else "false"}, {self.description(t, d)}}});')
                s.append("            r.Methodes.push_back(std::move(m));")
                s.append("        }")
        s += self.attributs(d.attributs, "r.AttributsType")
        s += ["        return r;", "    }();", "    return &t;", "}"]
        return s


    # --- call stubs

    def methodes_completes(self, d):
        """The methods of an interface and of its ancestors, ancestors first:
        method k of the list has ordinal 3 + k."""
        lignee = []
        courant = d
        while True:
            lignee.append(courant)
            if courant.parent.lower() == "iinterface":
                break
            parent = self.declaration(courant.parent, courant)
            if parent.genre != "interface":
                self.erreur(d, f"{courant.parent} n'est pas une interface")
            if parent.externe:
                self.erreur(d, f"l'interface {parent.nom} est déclarée en C++ : ses méthodes sont inconnues")
            courant = parent
        methodes = []
        for i in reversed(lignee):
            methodes += [(i, m) for m in i.methodes]
        return methodes

    def souches(self):
        interfaces = [d for d in self.declarations if d.genre == "interface" and not d.externe]
        sortie = ["// Generated from " + os.path.basename(self.fichier) + ": do not edit.",
                  "// Call stubs of its interfaces, compiled at or above the remote-invocation layer."]
        if not interfaces:
            sortie.append("")
            return "\n".join(sortie)
        sortie += [f'#include "{self.entete_relatif}"', "",
                   '#include "invocation/concentrateur/SouchesGenerees.h"', "",
                   "namespace vx {", "", "namespace {", ""]
        for d in interfaces:
            sortie += self.souche(d)
            sortie.append("")
            sortie += self.repartiteur(d)
            sortie.append("")
        sortie.append("}  // namespace")
        sortie.append("")
        sortie += ["}  // namespace vx", ""]
        return "\n".join(sortie)

    def signature(self, d, nom, params, resultat):
        retour = "void" if resultat is None else self.cpp(resultat, d)
        args = ", ".join(f"{self.type_parametre(t, m, o, d)} {n}" for n, m, o, t in params)
        return f"{retour} {nom}({args})"

    def souche(self, d):
        s = [f"class TSouche_{d.nom} final : public {d.nom}, public TSoucheInterface {{",
             "public:",
             "    using TSoucheInterface::TSoucheInterface;",
             f"    IInterface* Interface() override {{ return static_cast<{d.nom}*>(this); }}",
             "    HRESULT QueryInterface(const TGUID& AIid, void** AObjet) override {",
             "        return QueryInterfaceParConcentrateur(AIid, AObjet);",
             "    }",
             "    std::int32_t _AddRef() override { return CompteParConcentrateur(1); }",
             "    std::int32_t _Release() override { return CompteParConcentrateur(2); }"]
        for k, (i, (nom, params, resultat)) in enumerate(self.methodes_completes(d)):
            r = 0 if resultat is None else 1
            s.append(f"    {self.signature(i, nom, params, resultat)} override {{")
            if r:
                s.append(f"        {self.cpp(resultat, i)} Result{{}};")
            s.append(f"        TTrameAppel t(Concentrateur(), {3 + k});")
            if r:
                s.append("        t.Placer(0, Result);")
            for j, (n, m, o, t) in enumerate(params):
                if o:
                    s.append(f"        const TypeTableauOuvert o{n} = TableauOuvertDe({n});")
                    s.append(f"        t.Placer({r + j}, o{n});")
                else:
                    s.append(f"        t.Placer({r + j}, {n});")
            s.append("        t.Distribuer();")
            for j, (n, m, o, t) in enumerate(params):
                if m == "adresse":
                    s.append(f"        t.Reprendre({r + j}, {n});")
            if r:
                s.append("        t.Reprendre(0, Result);")
                s.append("        return Result;")
            s.append("    }")
        s.append("};")
        return s

    def repartiteur(self, d):
        s = [f"void Appeler_{d.nom}(void* ACible, std::int32_t AIndice, [[maybe_unused]] TTrameRecue& ATrame) {{",
             f"    auto* cible = static_cast<{d.nom}*>(ACible);",
             "    switch (AIndice) {"]
        for k, (i, (nom, params, resultat)) in enumerate(self.methodes_completes(d)):
            r = 0 if resultat is None else 1
            args = []
            for j, (n, m, o, t) in enumerate(params):
                if o:
                    args.append(f"ATrame.TableauOuvert<{self.cpp(t, i)}>({r + j})")
                else:
                    args.append(f"ATrame.Valeur<{self.cpp(t, i)}>({r + j})")
            appel = f"cible->{nom}({', '.join(args)})"
            s.append(f"        case {3 + k}:")
            s.append(f"            {'ATrame.Resultat(' + appel + ')' if r else appel};")
            s.append("            return;")
        s += ["        default:", "            RefuserIndice(AIndice);", "    }", "}", "",
              f"[[maybe_unused]] const bool k{d.nom} = EnregistrerSouches(",
              f"    {{TypeInfo_{d.nom}(), &CreerSouche<TSouche_{d.nom}>, &Appeler_{d.nom}}});"]
        return s


def racine_projet(entree, inclusion):
    """The project's root: the input's path less its path inside the project
    (the inclusion text without ".h"); None when they do not match."""
    entree = os.path.abspath(entree).replace(os.sep, "/")
    relatif = inclusion[:-2] if inclusion.endswith(".h") else inclusion
    if entree.endswith("/" + relatif):
        return entree[: -len(relatif) - 1]
    return None


def main(argv=None):
    p = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    p.add_argument("entree", help="the declaration file (.vxd)")
    p.add_argument("entete", help="the C++ header to write")
    p.add_argument("source", help="the C++ source to write")
    p.add_argument("--inclusion", required=True, help="how the source includes the header")
    p.add_argument("--dependances", help="a depfile to write: the declaration files read")
    p.add_argument("--souches", help="the C++ source of the interfaces' call stubs to write")
    a = p.parse_args(argv)
    try:
        with open(a.entree, encoding="utf-8") as f:
            inclusions, declarations, copies = lire(f.read(), a.entree)
        g = Generateur(inclusions, declarations, a.entree, a.inclusion,
                       racine_projet(a.entree, a.inclusion), copies)
        entete, source = g.entete(), g.source()
        souches = g.souches() if a.souches else None
    except ErreurDeclaration as e:
        print(f"vxdecl: {e}", file=sys.stderr)
        return 1
    sorties = ((a.entete, entete), (a.source, source))
    if a.souches:
        sorties += ((a.souches, souches),)
    if a.dependances:
        echapper = lambda c: os.path.abspath(c).replace(" ", "\\ ")
        texte = f"{echapper(a.entete)}: {' '.join(echapper(c) for c in g.dependances)}\n"
        sorties += ((a.dependances, texte),)
    for chemin, texte in sorties:
        os.makedirs(os.path.dirname(os.path.abspath(chemin)), exist_ok=True)
        ancien = None
        if os.path.exists(chemin):
            with open(chemin, encoding="utf-8") as f:
                ancien = f.read()
        if ancien != texte:  # unchanged outputs keep their time: no needless rebuilds
            with open(chemin, "w", encoding="utf-8") as f:
                f.write(texte)
    return 0


if __name__ == "__main__":
    sys.exit(main())
