#include "dfe/processado.h"

#include "base/arquivos.h"
#include "base/texto.h"
#include "dfe/erro.h"
#include "dfe/texto_de_documentos.h"
#include "dfe/validadores.h"
#include "dfe/xml/documento_xml.h"
#include "dfe/xml/gerador.h"
#include "dfe/xml/texto_xml.h"

#include <QFile>

namespace velvora::dfe {
namespace {

constexpr const char* kSemArquivo = "Arquivo não encontrado";

QByteArray ElementoDeTexto(const QByteArray& tag, const QString& texto)
{
    return Elemento(tag, EscaparXml(texto).toUtf8());
}

/// For the protocol's optional elements: a denial has no number, and a receipt may have no digest.
QByteArray ElementoSeHouver(const QByteArray& tag, const QString& texto)
{
    return texto.isEmpty() ? QByteArray() : ElementoDeTexto(tag, texto);
}

QByteArray ConteudoDe(const QByteArray& xml, const QByteArray& tag)
{
    return RetornarConteudoEntre(xml, QByteArray('<' + tag + '>'), QByteArray("</" + tag + '>'));
}

QByteArray Copiar(const QByteArray& xml, std::initializer_list<QByteArray> tags)
{
    QByteArray copia;
    for (const QByteArray& tag : tags)
        copia += Elemento(tag, ConteudoDe(xml, tag));
    return copia;
}

/// The digits of the signed element's Id ("NFe3524…").
QString ChaveDoId(const QString& id)
{
    qsizetype letras = 0;
    while (letras < id.size() && !id[letras].isDigit())
        ++letras;
    return id.sliced(letras);
}

} // namespace

CamposDoProtocolo ProcessadoDe::Ler(const Trecho& infProt) const
{
    return {infProt.Campo("tpAmb").Codigo<TdfeTipoAmbiente>(),
            infProt.Campo("verAplic").Texto(),
            infProt.Campo(familia_.Tag("ch")).Texto(),
            infProt.Campo("dhRecbto").DataHora(),
            infProt.Campo("nProt").Texto(),
            infProt.Campo("digVal").Texto(),
            infProt.Campo("cStat").Inteiro(),
            infProt.Campo("xMotivo").Texto()};
}

QByteArray ProcessadoDe::Elementos(const CamposDoProtocolo& campos, const QString& fuso) const
{
    // A status has three digits, leading zeros and all: 045.
    return Elemento("tpAmb", ParaCodigo(campos.tpAmb)) + ElementoDeTexto("verAplic", campos.verAplic) +
           ElementoDeTexto(QByteArray::fromStdString(familia_.Tag("ch")), campos.chave) +
           ElementoDeTexto("dhRecbto", DateTimeTodh(campos.dhRecbto) + fuso) + ElementoSeHouver("nProt", campos.nProt) +
           ElementoSeHouver("digVal", campos.digVal) +
           Elemento("cStat", QByteArray::number(campos.cStat).rightJustified(3, '0')) +
           ElementoDeTexto("xMotivo", campos.xMotivo);
}

QByteArray ProcessadoDe::Protocolo(const QString& id, const QByteArray& elementos) const
{
    const QByteArray abertura =
        '<' + familia_.Protocolo() +
        QString(R"( versao="%1"><infProt Id="%2">)").arg(EscaparXml(versao_), EscaparXml(id)).toUtf8();
    return abertura + elementos + "</infProt></" + familia_.Protocolo() + '>';
}

ProcessadoDe::Metades ProcessadoDe::Carregar(const ArquivosDoProcessado& arquivos, CamposDoProtocolo& campos,
                                             const std::function<bool(int cStat)>& cancelada,
                                             const std::function<QByteArray()>& dosCampos, TGerador& alertas) const
{
    const QByteArray sigla = familia_.Sigla;
    Metades metades;
    if (QFile::exists(arquivos.Documento))
        metades.Documento = LerArquivo(arquivos.Documento);
    else
        alertas.wAlerta({"XR04", sigla.toUpper(), sigla.toUpper()}, kSemArquivo);

    campos.chave = Chave(metades.Documento, alertas);
    if (campos.chave.trimmed().isEmpty())
        alertas.wAlerta(
            {"XR01", "ID/" + sigla.toUpper(), "Numero da chave d" + QByteArray(familia_.Artigo) + ' ' + sigla},
            alerta::kVazio);

    if (!arquivos.RetConsReci.isEmpty())
        metades.Protocolo =
            arquivos.RetConsSit.isEmpty() ? ProtocoloDoRecibo(arquivos.RetConsReci, campos, alertas) : QByteArray();
    else if (!arquivos.RetConsSit.isEmpty())
        metades.Protocolo = ProtocoloDaConsulta(arquivos.RetConsSit, cancelada, alertas);
    else if (!campos.chave.isEmpty() || !campos.nProt.isEmpty())
        metades.Protocolo = dosCampos();
    else
        alertas.wAlerta({"XR06", "RECIBO/SITUAÇÃO", "RECIBO/SITUAÇÃO"}, kSemArquivo);
    return metades;
}

QString ProcessadoDe::Chave(const QByteArray& documento, TGerador& alertas) const
{
    if (documento.isEmpty())
        return {};
    try {
        const std::vector<DocumentoRecebido> documentos = SepararDocumentos(documento, documento_);
        if (documentos.empty())
            return {};
        const DocumentoXml lido(documentos.front().lido);
        return ChaveDoId(lido.Tudo().Atributo("Id=", '<' + std::string(documento_.Sigla)).Texto());
    } catch (const EVEVaDFeErro& erro) {
        alertas.wAlerta({"XR04", familia_.Sigla, familia_.Sigla}, erro.Mensagem());
        return {};
    }
}

QByteArray ProcessadoDe::ProtocoloDoRecibo(const QString& caminho, CamposDoProtocolo& campos, TGerador& alertas) const
{
    if (!QFile::exists(caminho)) {
        alertas.wAlerta({"XR06", "PROTOCOLO", "PROTOCOLO"}, kSemArquivo);
        return {};
    }

    const std::string chave = familia_.Tag("ch");
    try {
        for (const DocumentoRecebido& recebido :
             ElementosDoNameSpace(LerArquivo(caminho), familia_, familia_.Protocolo())) {
            const DocumentoXml lido(recebido.lido);
            const Trecho protocolo = lido.Tudo();
            if (protocolo.Campo(chave).Texto() == campos.chave && !protocolo.Campo("nProt").Vazio()) {
                campos.nProt = protocolo.Campo("nProt").Texto();
                return recebido.Elemento();
            }
        }
    } catch (const EVEVaDFeErro& erro) {
        alertas.wAlerta({"XR06", "PROTOCOLO", "PROTOCOLO"}, erro.Mensagem());
    }
    return {};
}

QByteArray ProcessadoDe::ProtocoloDaConsulta(const QString& caminho, const std::function<bool(int)>& cancelada,
                                             TGerador& alertas) const
{
    if (!QFile::exists(caminho)) {
        alertas.wAlerta({"XR06", "SITUAÇÃO", "SITUAÇÃO"}, kSemArquivo);
        return {};
    }

    QByteArray consulta;
    try {
        consulta = LerMensagem(LerArquivo(caminho), familia_).lido;
    } catch (const EVEVaDFeErro& erro) {
        alertas.wAlerta({"XR06", "SITUAÇÃO", "SITUAÇÃO"}, erro.Mensagem());
        return {};
    }
    const QByteArray protocolo = cancelada(ConteudoDe(consulta, "cStat").toInt())
                                     ? RetornarConteudoEntre(consulta, "<infCanc", "</infCanc>")
                                     : RetornarConteudoEntre(consulta, "<infProt", "</infProt>");
    const QByteArray chave = QByteArray::fromStdString(familia_.Tag("ch"));
    return Protocolo("ID" + ConteudoDe(protocolo, "nProt"), Copiar(consulta, {"tpAmb", "verAplic", chave}) +
                                                                Copiar(protocolo, {"dhRecbto", "nProt"}) +
                                                                Copiar(consulta, {"digVal", "cStat", "xMotivo"}));
}

std::optional<QByteArray> ProcessadoDe::Juntar(const Metades& metades, TGerador& alertas) const
{
    const QByteArray sigla = familia_.Sigla;
    QByteArray documento, protocolo = metades.Protocolo;
    try {
        documento = ElementoDoDocumento(metades.Documento, documento_);
        // A protocol taken out of an answer is its element as received; one made of its fields has no namespace of
        // its own and takes the wrapper's.
        const std::vector<DocumentoRecebido> recebidos =
            ElementosDoNameSpace(metades.Protocolo, familia_, familia_.Protocolo());
        if (!recebidos.empty())
            protocolo = recebidos.front().Elemento();
    } catch (const EVEVaDFeErro& erro) {
        alertas.wAlerta({"XR04", sigla.toUpper(), sigla.toUpper()}, erro.Mensagem());
    }
    if (alertas.ListaDeAlertas.isEmpty() && documento.isEmpty())
        alertas.wAlerta({"XR01", sigla.toUpper(), sigla.toUpper()}, alerta::kVazio);
    if (alertas.ListaDeAlertas.isEmpty() && protocolo.isEmpty())
        alertas.wAlerta({"XR01", "PROTOCOLO/" + sigla, "Numero do protocolo"}, alerta::kVazio);
    if (!alertas.ListaDeAlertas.isEmpty())
        return std::nullopt;

    const QString abertura = QString(R"(<%1 versao="%2" xmlns="%3">)")
                                 .arg(documento_.Processado(), EscaparXml(versao_), documento_.NameSpace);
    return kDeclaracaoUtf8 + abertura.toUtf8() + documento + protocolo + "</" + documento_.Processado() + '>';
}

QString ProcessadoDe::NomeDoArquivo(TdfePadraoNomeProc padrao, const QString& chave, const QString& nProt) const
{
    const QString nome = padrao == tpnPrivado ? chave : nProt + "_v" + ("00" + versao_).right(5);
    return NomeSeguro(nome + "-proc" + familia_.Sigla + ".xml");
}

} // namespace velvora::dfe
