#include "dfe/nfe/proc_nfe.h"

#include "base/arquivos.h"
#include "base/texto.h"
#include "dfe/validadores.h"
#include "dfe/xml/documento_xml.h"
#include "dfe/xml/gerador.h"
#include "dfe/xml/texto_xml.h"

#include <QFile>

namespace velvora::nfe {
namespace {

constexpr const char* kSemArquivo = "Arquivo não encontrado";

QByteArray ElementoDeTexto(const QByteArray& tag, const QString& texto)
{
    return Elemento(tag, EscaparXml(texto).toUtf8());
}

QByteArray ConteudoDe(const QByteArray& xml, const QByteArray& tag)
{
    return RetornarConteudoEntre(xml, QByteArray('<' + tag + '>'), QByteArray("</" + tag + '>'));
}

QByteArray Copiar(const QByteArray& xml, std::initializer_list<const char*> tags)
{
    QByteArray copia;
    for (const char* tag : tags)
        copia += Elemento(tag, ConteudoDe(xml, tag));
    return copia;
}

} // namespace

void TProcNFe::Ler(const Trecho& protNFe)
{
    tpAmb = protNFe.Campo("tpAmb").Codigo<TdfeTipoAmbiente>();
    verAplic = protNFe.Campo("verAplic").Texto();
    chNFe = protNFe.Campo("chNFe").Texto();
    dhRecbto = protNFe.Campo("dhRecbto").DataHora();
    nProt = protNFe.Campo("nProt").Texto();
    digVal = protNFe.Campo("digVal").Texto();
    cStat = protNFe.Campo("cStat").Inteiro();
    xMotivo = protNFe.Campo("xMotivo").Texto();
}

QByteArray TProcNFe::ElementosDoProtocolo(const QString& fuso) const
{
    return Elemento("tpAmb", ParaCodigo(tpAmb)) + ElementoDeTexto("verAplic", verAplic) +
           ElementoDeTexto("chNFe", chNFe) + ElementoDeTexto("dhRecbto", DateTimeTodh(dhRecbto) + fuso) +
           ElementoDeTexto("nProt", nProt) + ElementoDeTexto("digVal", digVal) +
           Elemento("cStat", QByteArray::number(cStat)) + ElementoDeTexto("xMotivo", xMotivo);
}

std::optional<QByteArray> TProcNFe::GerarXML()
{
    TGerador gerador;
    if (XML_NFe.isEmpty() && XML_prot.isEmpty()) {
        CarregarNota(gerador);
        XML_prot = MontarProtocolo(gerador);
    }

    const QByteArray nota = RetornarConteudoEntre(XML_NFe, "<NFe xmlns", "</NFe>");
    if (gerador.ListaDeAlertas.isEmpty() && nota.isEmpty())
        gerador.wAlerta({"XR01", "NFE", "NFE"}, alerta::kVazio);
    if (gerador.ListaDeAlertas.isEmpty() && XML_prot.isEmpty())
        gerador.wAlerta({"XR01", "PROTOCOLO/NFe", "Numero do protocolo"}, alerta::kVazio);
    ListaDeAlertas = gerador.ListaDeAlertas;
    if (!ListaDeAlertas.isEmpty())
        return std::nullopt;

    const QString abertura = QString(R"(<nfeProc versao="%1" xmlns="%2">)").arg(EscaparXml(Versao), kNameSpaceNFe);
    return kDeclaracaoUtf8 + abertura.toUtf8() + "<NFe xmlns" + nota + "</NFe>" + XML_prot + "</nfeProc>";
}

QString TProcNFe::ObterNomeArquivo(TdfePadraoNomeProcNFe padrao) const
{
    return NomeSeguro((padrao == tpnPrivado ? chNFe : nProt + "_v" + ("00" + Versao).right(5)) + "-procNFe.xml");
}

void TProcNFe::CarregarNota(TGerador& alertas)
{
    if (QFile::exists(PathNFe))
        XML_NFe = LerArquivo(PathNFe);
    else
        alertas.wAlerta({"XR04", "NFE", "NFE"}, kSemArquivo);

    chNFe = QString::fromUtf8(RetornarConteudoEntre(XML_NFe, "Id=\"NFe", "\""));
    if (chNFe.trimmed().isEmpty())
        alertas.wAlerta({"XR01", "ID/NFE", "Numero da chave da NFe"}, alerta::kVazio);
}

QByteArray TProcNFe::MontarProtocolo(TGerador& alertas)
{
    if (!PathRetConsReciNFe.isEmpty())
        return PathRetConsSitNFe.isEmpty() ? ProtocoloDoRecibo(alertas) : QByteArray();
    if (!PathRetConsSitNFe.isEmpty())
        return ProtocoloDaConsulta(alertas);
    if (!chNFe.isEmpty() || !nProt.isEmpty())
        return ProtocoloDosCampos();
    alertas.wAlerta({"XR06", "RECIBO/SITUAÇÃO", "RECIBO/SITUAÇÃO"}, kSemArquivo);
    return {};
}

QByteArray TProcNFe::ProtocoloDoRecibo(TGerador& alertas)
{
    if (!QFile::exists(PathRetConsReciNFe)) {
        alertas.wAlerta({"XR06", "PROTOCOLO", "PROTOCOLO"}, kSemArquivo);
        return {};
    }

    const DocumentoXml recibo(LerArquivo(PathRetConsReciNFe));
    for (const Trecho& protocolo : recibo.Tudo().Grupos("protNFe")) {
        if (protocolo.Campo("chNFe").Texto() == chNFe && !protocolo.Campo("nProt").Vazio()) {
            nProt = protocolo.Campo("nProt").Texto();
            return protocolo.Xml();
        }
    }
    return {};
}

QByteArray TProcNFe::ProtocoloDaConsulta(TGerador& alertas) const
{
    if (!QFile::exists(PathRetConsSitNFe)) {
        alertas.wAlerta({"XR06", "SITUAÇÃO", "SITUAÇÃO"}, kSemArquivo);
        return {};
    }

    const QByteArray consulta = LerArquivo(PathRetConsSitNFe);
    const int situacao = ConteudoDe(consulta, "cStat").toInt();
    const bool cancelada = situacao == 101 || situacao == 151 || situacao == 155;
    const QByteArray protocolo = cancelada ? RetornarConteudoEntre(consulta, "<infCanc", "</infCanc>")
                                           : RetornarConteudoEntre(consulta, "<infProt", "</infProt>");
    return Protocolo("ID" + ConteudoDe(protocolo, "nProt"), Copiar(consulta, {"tpAmb", "verAplic", "chNFe"}) +
                                                                Copiar(protocolo, {"dhRecbto", "nProt"}) +
                                                                Copiar(consulta, {"digVal", "cStat", "xMotivo"}));
}

QByteArray TProcNFe::ProtocoloDosCampos() const
{
    const bool deContingencia = verAplic.startsWith("SV");
    const QString uf = deContingencia ? "SV" : CodigoParaUF(chNFe.left(2).toInt());
    const QString fuso = Versao >= "3.10" ? FusoDoMomento(uf, dhRecbto, TimeZoneConf) : QString();
    return Protocolo(nProt.contains("ID") ? nProt : "ID" + nProt, ElementosDoProtocolo(fuso));
}

QByteArray TProcNFe::Protocolo(const QString& id, const QByteArray& elementos) const
{
    const QString abertura =
        QString(R"(<protNFe versao="%1"><infProt Id="%2">)").arg(EscaparXml(Versao), EscaparXml(id));
    return abertura.toUtf8() + elementos + "</infProt></protNFe>";
}

} // namespace velvora::nfe
