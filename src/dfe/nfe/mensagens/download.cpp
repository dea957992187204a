/*
 * Asks for notes by key and turns each one in the answer into a processed note, whichever of three
 * forms it came in. LerXml hands each retNFe to LerNota, which unpacks it where needed and calls
 * JuntarNotaEProtocolo when note and protocol came apart. The result is then parsed by TNFeR,
 * which also gives the issue date.
 */
#include "dfe/nfe/mensagens/download.h"

#include "base/arquivos.h"
#include "dfe/chave.h"
#include "dfe/mensagens/campos_do_grupo.h"
#include "dfe/mensagens/gzip.h"
#include "dfe/nfe/leitor.h"
#include "dfe/nfe/mensagens/distribuicao.h"
#include "dfe/texto_de_documentos.h"
#include "dfe/xml/namespaces.h"

namespace velvora::nfe {
namespace {

constexpr int kMaximoDeChaves = 10;

/// The note and its protocol, packed apart, joined as the processed note; each half passes the gate first.
QByteArray JuntarNotaEProtocolo(const QByteArray& nota, const QByteArray& protocolo)
{
    const dfe::DocumentoRecebido lida = dfe::LerDocumento(nota, kFamiliaNFe);
    // The wrapper needs a version of its own, and it is taken from the note, cut to four
    // characters such as "4.00".
    const QString versao = lida.Indexado()->Tudo().Grupo("infNFe").Atributo("versao").Texto();
    dfe::ConferirXmlBemFormado(protocolo);
    // The check before this one is just for well-formed XML, so the root name has to be compared
    // here, or another element could be joined to the note.
    if (RaizDoDocumento(protocolo).nome != kFamiliaNFe.Protocolo())
        throw EVEVaDFeErro("O protocolo da NF-e baixada não é um elemento <protNFe>.");
    // An XML declaration may stand only at the start of a document, so the protocol loses its own
    // before it goes inside nfeProc.
    return ElementoComVersao("nfeProc", versao.left(4), lida.Elemento() + RetirarDeclaracao(protocolo).trimmed(),
                             kNameSpaceNFe);
}

NotaBaixada LerNota(const Trecho& grupo)
{
    const CamposDoGrupo campos(grupo);
    NotaBaixada nota{campos.Texto("chNFe"), campos.Inteiro("cStat"), campos.Texto("xMotivo")};
    // The forms are tried in order: two packed halves, one packed whole, then plain XML.
    if (const Trecho partes = campos.Filho("procNFeGrupoZip")) {
        const CamposDoGrupo zips(partes);
        nota.NFeZip = Descompactar(InteriorDe(zips.Exigido("NFeZip")));
        nota.ProtNFeZip = Descompactar(InteriorDe(zips.Exigido("protNFeZip")));
        nota.procNFe = JuntarNotaEProtocolo(nota.NFeZip, nota.ProtNFeZip);
    } else if (const Trecho compactada = campos.Filho("procNFeZip")) {
        // This package already holds the joined document, so ProtNFeZip stays empty.
        nota.NFeZip = Descompactar(InteriorDe(compactada));
        nota.procNFe = RetirarDeclaracao(nota.NFeZip);
    } else {
        nota.procNFe = RetirarDeclaracao(InteriorDe(campos.Filho("procNFe")));
    }

    // The note taken out of the answer passes the gate that a file does, and is read as an import reads it.
    if (!nota.procNFe.isEmpty()) {
        // A temporary note, used to prove that the document can be read and to get its date. When
        // the item brought no note, dhEmi stays invalid.
        TNFe lida;
        TNFeR(lida).LerXml(nota.procNFe);
        nota.dhEmi = lida.Ide.dEmi;
    }
    return nota;
}

} // namespace

bool TDownloadNFe::GerarXML()
{
    return Escrever("downloadNFe", kFamiliaNFe, [&] {
        EscreverAmbiente("JP03");
        EscreverServico("JP04", "DOWNLOAD NFE");
        EscreverCNPJ("JP05", CNPJ);
        for (const QString& chave : std::as_const(Chaves))
            Gerador.wCampo(tcEsp, "JP06", "chNFe", kTamanhoDaChave, kTamanhoDaChave, Obrigatorio, chave,
                           "Chave da NFe");

        const Rotulo lista{"JP06", "chNFe", "Numero do item"};
        // A wrong count raises an alert but cuts nothing: with eleven keys, all eleven are already
        // written by now.
        if (Chaves.size() > kMaximoDeChaves)
            Gerador.wAlerta(lista, alerta::kOcorrenciasDemais + QString::number(kMaximoDeChaves));
        if (Chaves.isEmpty())
            Gerador.wAlerta(lista, "Número de ocorrências menor que o mínimo permitido - Mínimo 1");
    });
}

bool TRetDownloadNFe::LerXml(const QByteArray& xml)
{
    XML = xml;
    return Ler(xml, kFamiliaNFe, "retDownloadNFe", [&](const Trecho& grupo) {
        dhResp = CamposDoGrupo(grupo).DataHora("dhResp");
        for (const Trecho& item : grupo.Filhos("retNFe"))
            retNFe.push_back(LerNota(item));
    });
}

bool TRetDownloadNFe::LerXMLFromFile(const QString& caminho)
{
    return LerXml(LerArquivo(caminho));
}

} // namespace velvora::nfe
