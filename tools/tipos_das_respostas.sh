#!/bin/sh
# Writes the types of the NF-e's and of the CT-e's services' answers (src/dfe/mensagens/tipos_das_respostas_nfe.inc
# and tipos_das_respostas_cte.inc) from the published schemas, a folder of each family under PASTA:
# tools/tipos_das_respostas.sh PASTA [RAIZ], into the tree at RAIZ (this repository's by default).
# Each answer's root has lines of its own, written from its own service's schema alone, so that an answer is held to
# what its schema types and to nothing that another's types otherwise under the same name: a line is
# {"root", {"group", "element", ...}}. Where one root holds two groups of one name typed otherwise (a consultation's
# request's infEvento and its registration's), each stands under its parent's name ("retEvento/infEvento"). Beside
# the answers, the stored forms that a protocol or an event is read in where the answer that brought it types it not:
# a processed note's or CT-e's protocol, a processed event.
set -e
. "$(dirname "$0")/tabela_de_tipos.sh"
D="${2:-$(cd "$(dirname "$0")/.." && pwd)}/src/dfe/mensagens"
mkdir -p "$D"
cd "$1"
# The lines of the root RAIZ from the schemas' files given, each after the root's name, but a signature's, which no
# answer's reader holds. With GRUPOS, only the lines of those groups.
Raiz() {
    raiz=$1
    shift
    Tabela --exigidos-nao-brancos --por-caminho respostas . "$@" |
        grep -E "^\{\"(${GRUPOS:-[^\"]*})\", " |
        grep -vE '^\{"(Signature|SignedInfo|CanonicalizationMethod|SignatureMethod|Reference|Transforms|Transform|DigestMethod|SignatureValue|KeyInfo|X509Data)", ' |
        sed -e "s/^{/{\"$raiz\", {/" -e 's/},$/}},/'
}
# The NF-e's services still speak 3.10 with an authority whose table of services gives that version, and the roots of
# the status, the batch, the consultation and the inutilisation have no published schema of that version: they take
# it as well, and so does the protocol that a batch answers at once. A processed note of 3.10 comes with the protocol
# of its layout, whose version is 3.10. A processed event may be of a layout newer than its published schema (a
# distribution names the schema of each document): its versions are of any layout's form, d.dd, as the NF-e's
# consultation's schema types the same groups, and the schemas, where they are installed, say whether it is kept.
Versoes() {
    sed -E '/^\{"(retConsStatServ|retEnviNFe|retConsSitNFe|retInutNFe)", \{"(retConsStatServ|retEnviNFe|retConsSitNFe|retInutNFe|protNFe)", "@versao"/{
                s/Padrao, 0, 0, 0, 0, "4\\\\.00"/Padrao, 0, 0, 0, 0, "4\\\\.00|3\\\\.10"/
                s/Codigos, 0, 0, 0, 0, "4\.00"/Codigos, 0, 0, 0, 0, "4.00|3.10"/
            }
            /^\{"nfeProc", \{"protNFe", "@versao"/s/Padrao, 0, 0, 0, 0, "4\\\\.00"/Padrao, 0, 0, 0, 0, "4\\\\.00|3\\\\.10"/
            /^\{"procEvento(NFe|CTe)", \{"[a-zA-Z]*", "@versao"/s/(Padrao|Codigos), 0, 0, 0, 0, "[^"]*"/Padrao, 0, 0, 0, 0, "[1-9]{1}\\\\.[0-9]{2}"/'
}
{
    echo '// Written by tools/tipos_das_respostas.sh from the published schemas; do not edit.'
    {
        Raiz retConsStatServ nfe/retConsStatServ_v4.00.xsd
        Raiz retEnviNFe nfe/retEnviNFe_v4.00.xsd
        Raiz retConsReciNFe nfe/retConsReciNFe_v4.00.xsd nfe/retConsReciNFe_v3.10.xsd
        Raiz retConsSitNFe nfe/retConsSitNFe_v4.00.xsd
        Raiz retEnvEvento nfe/retEnvEvento_v1.00.xsd
        Raiz retInutNFe nfe/retInutNFe_v4.00.xsd
        Raiz retDistDFeInt nfe/retDistDFeInt_v1.01.xsd
        Raiz resNFe nfe/resNFe_v1.01.xsd
        Raiz resEvento nfe/resEvento_v1.01.xsd
        GRUPOS='protNFe|infProt' Raiz nfeProc nfe/procNFe_v4.00.xsd:nfeProc
        Raiz procEventoNFe nfe/procEventoNFe_v1.00.xsd
    } | Versoes
} >"$D/tipos_das_respostas_nfe.inc"
{
    echo '// Written by tools/tipos_das_respostas.sh from the published schemas; do not edit.'
    Raiz retConsStatServCte cte/retConsStatServCTe_v3.00.xsd
    Raiz retEnviCte cte/retEnviCTe_v3.00.xsd
    Raiz retConsReciCTe cte/retConsReciCTe_v3.00.xsd
    Raiz retConsSitCTe cte/retConsSitCTe_v3.00.xsd
    Raiz retEventoCTe cte/retEventoCTe_v3.00.xsd
    Raiz retInutCTe cte/retInutCTe_v3.00.xsd
    Raiz retDistDFeInt cte/retDistDFeInt_v1.00.xsd
    {
        GRUPOS='protCTe|infProt|infFisco' Raiz cteProc cte/procCTe_v3.00.xsd:cteProc
        Raiz procEventoCTe cte/procEventoCTe_v3.00.xsd
    } | Versoes
} >"$D/tipos_das_respostas_cte.inc"
