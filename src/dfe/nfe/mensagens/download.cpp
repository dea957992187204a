#include "dfe/nfe/mensagens/download.h"

#include "base/arquivos.h"
#include "dfe/chave.h"
#include "dfe/mensagens/gzip.h"
#include "dfe/nfe/mensagens/distribuicao.h"
#include "dfe/texto_de_documentos.h"

namespace velvora::nfe {
namespace {

constexpr int kMaximoDeChaves = 10;

QByteArray JuntarNotaEProtocolo(const QByteArray& nota, const QByteArray& protocolo)
{
    const DocumentoXml daNota(nota), doProtocolo(protocolo);
    return ElementoComVersao("nfeProc", daNota.Tudo().Atributo("versao=").Texto().left(4),
                             RetirarDeclaracao(nota) + doProtocolo.Tudo().Grupo("protNFe").Xml(), kNameSpaceNFe);
}

NotaBaixada LerNota(const Trecho& grupo)
{
    NotaBaixada nota{grupo.Campo("chNFe").Texto(), grupo.Campo("cStat").Inteiro(), grupo.Campo("xMotivo").Texto()};
    if (const Trecho partes = grupo.Grupo("procNFeGrupoZip")) {
        nota.NFeZip = Descompactar(InteriorDe(partes.Grupo("NFeZip")));
        nota.ProtNFeZip = Descompactar(InteriorDe(partes.Grupo("protNFeZip")));
        nota.procNFe = JuntarNotaEProtocolo(nota.NFeZip, nota.ProtNFeZip);
    } else if (const Trecho compactada = grupo.Grupo("procNFeZip")) {
        nota.NFeZip = Descompactar(InteriorDe(compactada));
        nota.procNFe = RetirarDeclaracao(nota.NFeZip);
    } else {
        nota.procNFe = RetirarDeclaracao(InteriorDe(grupo.Grupo("procNFe")));
    }

    // The note taken out of the answer passes the gate that a file does.
    if (!nota.procNFe.isEmpty()) {
        const DocumentoXml documento(dfe::LerDocumento(nota.procNFe, kFamiliaNFe).lido);
        nota.dhEmi = EmissaoDaNota(documento.Tudo());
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
        if (Chaves.size() > kMaximoDeChaves)
            Gerador.wAlerta(lista, alerta::kOcorrenciasDemais + QString::number(kMaximoDeChaves));
        if (Chaves.isEmpty())
            Gerador.wAlerta(lista, "Número de ocorrências menor que o mínimo permitido - Mínimo 1");
    });
}

bool TRetDownloadNFe::LerXml(const QByteArray& xml)
{
    XML = xml;
    return Ler(xml, "retDownloadNFe", [&](const Trecho& grupo) {
        dhResp = grupo.Campo("dhResp").DataHora();
        for (const Trecho& item : grupo.Grupos("retNFe"))
            retNFe.push_back(LerNota(item));
    });
}

bool TRetDownloadNFe::LerXMLFromFile(const QString& caminho)
{
    return LerXml(LerArquivo(caminho));
}

} // namespace velvora::nfe
