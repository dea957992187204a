#include "dfe/nfse/gerador.h"

#include "base/texto.h"
#include "dfe/nfse/escritores/escrita.h"
#include "dfe/xml/texto_xml.h"

namespace velvora::nfse {

void TNFSeG::SetCNPJ(const QString& valor)
{
    cnpj_ = SomenteNumeros(valor);
}

void TNFSeG::SetCNPJPrefeitura(const QString& valor)
{
    cnpjPrefeitura_ = SomenteNumeros(valor);
}

void TNFSeG::PrepararAtributos()
{
    aVersao.clear();
    if (!VersaoDados.isEmpty()) {
        const QString nome = Entre(Provedor, {profintelISS, proSP}) ? "Versao" : "versao";
        aVersao = AtributoXml(nome, VersaoDados).toUtf8();
    }
    if (Entre(Provedor,
              {proTiplan,   proISSNET,   proWebISS,   proGINFES,  proAbaco,   proBetha,       proGovBR,  proRecife,
               proSimplISS, proThema,    proRJ,       proFISSLEX, proGoiania, proIssCuritiba, proNatal,  proSpeedGov,
               proPronim,   proSalvador, proDBSeller, proLexsom,  proTinus,   proSJP,         proAgiliv2}))
        aVersao.clear();

    aNameSpace = Entre(Provedor, {proSimplISS, proEL}) ? ' ' + NameSpaceDad.toUtf8() : QByteArray();

    switch (Provedor) {
    case proWebISS: IdLote = "Lote" + cnpj_ + IM + NumeroLote; break;
    case proSalvador: IdLote = "Lote" + NumeroLote; break;
    case proBethav2: IdLote = "lote" + NumeroLote; break;
    default: IdLote = NumeroLote;
    }

    aIdentificador.clear();
    if (!Identificador.isEmpty() && !Entre(Provedor, {proGovBR, proPronim}))
        aIdentificador = AtributoXml(Identificador, IdLote).toUtf8();

    if (Entre(Provedor, {proBetha, proBethav2}))
        Prefixo3.clear();
}

QByteArray TNFSeG::Terminar()
{
    PossuiAlertas = !Gerador.ListaDeAlertas.isEmpty();
    return Gerador.ArquivoFormatoXML;
}

QByteArray TNFSeG::Gera_DadosMsgGerarNFSe()
{
    PrepararAtributos();
    Gerador.ArquivoFormatoXML.clear();
    const Escrita xml(Gerador);

    switch (Provedor) {
    case proWebISS:
    case proBHISS:
        Gerador.Prefixo = Prefixo3.toUtf8();
        Gerador.wGrupoNFSe("LoteRps" + aIdentificador + aVersao);
        Gerador.Prefixo = Prefixo4.toUtf8();
        xml.Campo(tcStr, "#1", "NumeroLote", 1, 15, Obrigatorio, NumeroLote);
        xml.Campo(tcStr, "#2", "Cnpj", 14, 14, Obrigatorio, cnpj_);
        xml.Campo(tcStr, "#3", "InscricaoMunicipal", 1, 15, Obrigatorio, IM);
        xml.Campo(tcInt, "#4", "QuantidadeRps", 1, 2, Obrigatorio, QtdeNotas);
        Gerador.wTexto('<' + Prefixo4.toUtf8() + "ListaRps>" + Notas + "</" + Prefixo4.toUtf8() + "ListaRps>");
        Gerador.Prefixo = Prefixo3.toUtf8();
        Gerador.wGrupoNFSe("/LoteRps");
        break;
    case proAgili:
        xml.Campo(tcStr, "", "UnidadeGestora", 14, 14, Obrigatorio, cnpjPrefeitura_);
        Gerador.wTexto(Notas);
        break;
    case proSP:
        Gerador.wGrupoNFSe("Cabecalho" + aVersao + R"( xmlns="")");
        Gerador.wGrupoNFSe("CPFCNPJRemetente");
        if (cnpj_.size() > 11)
            xml.Campo(tcStr, "#1", "CNPJ", 14, 14, Obrigatorio, cnpj_);
        else
            xml.Campo(tcStr, "#1", "CPF", 11, 11, Obrigatorio, cnpj_);
        Gerador.wGrupoNFSe("/CPFCNPJRemetente");
        Gerador.wGrupoNFSe("/Cabecalho");
        Gerador.wTexto(Notas);
        break;
    case proIssDSF:
    case proEquiplano:
    case proEL:
    case proInfisc:
    case proInfiscv11: break;
    default: Gerador.wTexto(Notas);
    }

    QByteArray mensagem = Terminar();
    // These providers issue no note from a single request.
    if (Entre(Provedor, {proNenhum, proTiplan,    proISSNET,      proGINFES, proIssDSF,   proProdemge, proAbaco,
                         proBetha,  proEquiplano, proISSIntel,    proGovBR,  proSimplISS, proThema,    proRJ,
                         proBetim,  proFISSLEX,   proIssCuritiba, proNatal,  proSpeedGov, proPronim,   proActcon,
                         proInfisc, proSalvador,  proDBSeller,    proLexsom, proABRASFv1, proABRASFv2, proNFSeBrasil,
                         proTinus,  proSiam,      proInfiscv11}))
        mensagem.clear();
    return mensagem;
}

} // namespace velvora::nfse
