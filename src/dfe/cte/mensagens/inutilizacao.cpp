/*
 * Writes the request to give up a range of CT-e numbers and reads it and its answer back, adding
 * the CT-e's own number fields to what the base types handle. A text read is parsed twice, first
 * for the request's infInut and then, if that succeeded, for the answer. The result is true only
 * when the answer was read too.
 */
#include "dfe/cte/mensagens/inutilizacao.h"

#include "base/arquivos.h"
#include "dfe/mensagens/campos_do_grupo.h"
#include "dfe/mensagens/tipos_das_respostas.h"
#include "dfe/xml/texto_xml.h"

namespace velvora::cte {

bool TRetInutCTe::LerXml(const QByteArray& xml)
{
    // Copied before the read, because the callback writes straight into this object.
    const TRetInutCTe anterior = *this;
    const bool lido = RetornoDaInutilizacao::LerXml(xml, kFamiliaCTe, [&](const Trecho& grupo) {
        const CamposDoGrupo campos(grupo, Tipos);
        nCTIni = campos.Inteiro("nCTIni");
        nCTFin = campos.Inteiro("nCTFin");
    });
    // The range and the protocol are the authority's word only once it has given the numbers up.
    if (lido && cStat != kInutilizacaoHomologada) {
        ano = anterior.ano;
        CNPJ = anterior.CNPJ;
        Modelo = anterior.Modelo;
        Serie = anterior.Serie;
        nCTIni = anterior.nCTIni;
        nCTFin = anterior.nCTFin;
        dhRecbto = anterior.dhRecbto;
        nProt = anterior.nProt;
    }
    return lido;
}

bool TinutCTe::GerarXML()
{
    // Cleaned here and escaped once, by the generator.
    xJust = ResolverReferencias(FiltrarTextoXML(xJust));
    return Escrever("inutCTe", kFamiliaCTe, ComAno::Nao, {"nCTIni", nCTIni}, {"nCTFin", nCTFin});
}

bool TinutCTe::LerXML(const QString& CaminhoArquivo)
{
    return LerXMLFromString(LerArquivo(CaminhoArquivo));
}

bool TinutCTe::LerXMLFromString(const QByteArray& xml)
{
    const bool legivel = TentarLer(xml, kFamiliaCTe, [&](const Trecho& documento) {
        if (const Trecho infInut = documento.Grupo("infInut")) {
            LerFaixa(infInut);
            Versao = documento.Grupo("inutCTe").Atributo("versao").Texto();
            const CamposDoGrupo campos(infInut);
            nCTIni = campos.Inteiro("nCTIni");
            nCTFin = campos.Inteiro("nCTFin");
        }
        return true;
    });

    // Starts blank, so an answer that does not grant the request leaves the range at 0 to 0.
    TRetInutCTe retorno;
    const bool lido = legivel && retorno.LerXml(xml);
    // With no request id, the answer's id and environment stand in.
    if (ID.isEmpty()) {
        ID = retorno.Id;
        tpAmb = retorno.tpAmb;
    }
    // The assignment replaces the whole answer, so the earlier versao is carried across it.
    const QString versaoAnterior = RetInutCTe.versao;
    RetInutCTe = retorno;
    RetInutCTe.versao = versaoAnterior;
    return lido;
}

} // namespace velvora::cte
