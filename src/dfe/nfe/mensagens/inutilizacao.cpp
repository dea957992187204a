/*
 * Builds the XML that gives up a range of note numbers, and reads it back with its answer. Reading
 * passes over one text twice, first for the request's infInut group and then for the answer, each
 * keeping its own nNFIni and nNFFin.
 */
#include "dfe/nfe/mensagens/inutilizacao.h"

#include "base/arquivos.h"
#include "base/texto.h"
#include "dfe/mensagens/campos_do_grupo.h"
#include "dfe/resposta_recebida.h"

namespace velvora::nfe {

bool TRetInutNFe::LerXml(const QByteArray& xml)
{
    return RetornoDaInutilizacao::LerXml(xml, kFamiliaNFe, [&](const Trecho& grupo) {
        const CamposDoGrupo campos(grupo);
        nNFIni = campos.Inteiro("nNFIni");
        nNFFin = campos.Inteiro("nNFFin");
    });
}

bool TinutNFe::GerarXML()
{
    return Escrever("inutNFe", kFamiliaNFe, ComAno::Sim, {"nNFIni", nNFIni}, {"nNFFin", nNFFin});
}

bool TinutNFe::LerXML(const QString& CaminhoArquivo)
{
    return LerXMLFromString(LerArquivo(CaminhoArquivo));
}

bool TinutNFe::LerXMLFromString(const QByteArray& xml)
{
    const std::shared_ptr<const DocumentoXml> documento = RespostaIndexada(xml);
    if (const Trecho infInut = documento->Tudo().Grupo("infInut")) {
        LerFaixa(infInut);
        Versao = documento->Tudo().Atributo("versao").Texto();
        const CamposDoGrupo campos(infInut);
        nNFIni = campos.Inteiro("nNFIni");
        nNFFin = campos.Inteiro("nNFFin");
    }

    // Starts from a blank answer, so nothing of an earlier reading survives.
    RetInutNFe = {};
    const bool lido = RetInutNFe.LerXml(xml);
    // Without infInut the request keeps its ID; if that is empty, the answer supplies it.
    if (ID.isEmpty()) {
        ID = RetInutNFe.Id;
        tpAmb = RetInutNFe.tpAmb;
    }
    return lido;
}

} // namespace velvora::nfe
