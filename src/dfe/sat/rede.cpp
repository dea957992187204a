#include "dfe/sat/rede.h"

#include "base/arquivos.h"
#include "base/texto.h"
#include "dfe/erro.h"
#include "dfe/resposta_recebida.h"
#include "dfe/sat/documento.h"
#include "dfe/sat/escritor.h"
#include "dfe/xml/leiaute.h"
#include "dfe/xml/texto_xml.h"

#include <array>

namespace velvora::sat {
namespace {

/// A name or a password, in which every accent and blank counts: it is only escaped. Read as XML gives it (CDATA
/// as text, comments as nothing), it holds no element.
void Credencial(const Leiaute& xml, const QByteArray& tag, QString& texto)
{
    if (xml.Lendo()) {
        xml.Grupo(tag, {}, [&] {
            const std::string_view miolo = xml.GrupoLido().Miolo();
            texto = ResolverReferencias(QString::fromUtf8(miolo.data(), qsizetype(miolo.size())));
        });
    } else if (xml.Escrevendo() && !texto.isEmpty()) {
        const QByteArray recuo(xml.Gerador().Opcoes.TamanhoIdentacao, ' ');
        xml.Gerador().wTexto(recuo + '<' + tag + '>' + EscaparXml(texto).toUtf8() + "</" + tag + ">\r\n");
    }
}

/// The elements whose content a log never shows.
constexpr std::array<QLatin1StringView, 3> kSenhas{QLatin1StringView("codigo"), QLatin1StringView("senha"),
                                                   QLatin1StringView("proxy_senha")};

/// Where the content of each such element lies in the text, from `elemento` down.
void AcharSenhas(const Trecho& elemento, std::vector<std::string_view>& senhas)
{
    for (const Trecho& filho : elemento.Elementos()) {
        const QLatin1StringView nome(filho.Nome().data(), qsizetype(filho.Nome().size()));
        if (std::ranges::any_of(kSenhas,
                                [&](QLatin1StringView senha) { return nome.compare(senha, Qt::CaseInsensitive) == 0; }))
            senhas.push_back(filho.Miolo());
        else
            AcharSenhas(filho, senhas);
    }
}

void Descrever(const Leiaute& xml, TRede& rede)
{
    xml.Grupo("config", {}, [&] {
        xml.Campo(tcStr, "C01", "tipoInter", 1, 4, Obrigatorio, rede.tipoInter);
        const Leiaute semFio = xml.Se(rede.tipoInter == infWIFI);
        Credencial(semFio, "SSID", rede.SSID);
        semFio.Campo(tcStr, "C03", "seg", 1, 25, Opcional, rede.seg);
        Credencial(semFio, "codigo", rede.codigo);

        xml.Campo(tcStr, "C05", "tipoLan", 1, 8, Obrigatorio, rede.tipoLan);
        const Leiaute discada = xml.Se(rede.tipoLan == lanPPPoE);
        Credencial(discada, "usuario", rede.usuario);
        Credencial(discada, "senha", rede.senha);
        const Leiaute fixa = xml.Se(rede.tipoLan == lanIPFIX);
        fixa.Campo(tcStr, "C06", "lanIP", 1, 15, Opcional, rede.lanIP);
        fixa.Campo(tcStr, "C07", "lanMask", 1, 15, Opcional, rede.lanMask);
        fixa.Campo(tcStr, "C08", "lanGW", 1, 15, Opcional, rede.lanGW);
        fixa.Campo(tcStr, "C09", "lanDNS1", 1, 15, Opcional, rede.lanDNS1);
        fixa.Campo(tcStr, "C10", "lanDNS2", 1, 15, Opcional, rede.lanDNS2);

        xml.Campo(tcInt, "C13", "proxy", 1, 1, Obrigatorio, rede.proxy);
        const Leiaute comProxy = xml.Se(rede.proxy > 0);
        comProxy.Campo(tcStr, "C14", "proxy_ip", 1, 15, Opcional, rede.proxy_ip);
        comProxy.Campo(tcInt, "C15", "proxy_porta", 1, 5, Opcional, rede.proxy_porta);
        Credencial(comProxy, "proxy_user", rede.proxy_user);
        Credencial(comProxy, "proxy_senha", rede.proxy_senha);
    });
}

} // namespace

QByteArray TRede::AsXMLString() const
{
    TGerador gerador({.IdentarXML = true});
    IniciarDocumento(gerador);
    TRede copia = *this;
    Descrever(Leiaute(gerador), copia);
    return gerador.ArquivoFormatoXML;
}

void TRede::SetXMLString(const QByteArray& xml)
{
    const TextoSAT texto = LerTextoSAT(xml, "config", "da configuração de rede");
    TLeitor leitor(texto.documento);
    leitor.Grupo = texto.documento->Tudo();
    TRede lida;
    const Leiaute leiaute(leitor);
    leiaute.LerOGrupo([&] { Descrever(leiaute, lida); });
    // Without it the text would read as the default settings, and take the device off its network.
    if (!texto.raiz.Filho("tipoInter"))
        throw EVEVaDFeErro(GrupoQueFalta(texto.raiz, "<tipoInter>"));
    *this = std::move(lida);
}

void TRede::LoadFromFile(const QString& arquivo)
{
    SetXMLString(LerArquivo(arquivo));
}

void TRede::SaveToFile(const QString& arquivo) const
{
    GravarArquivo(arquivo, AsXMLString(), Acesso::SomenteDono);
}

QString SemSenhas(const QByteArray& xml)
{
    // The text as the gate wrote it, where a password is the content of its element and nothing else: neither a
    // CDATA section nor a comment can hide where it ends.
    const std::shared_ptr<const DocumentoXml> documento = RespostaIndexada(xml);
    std::vector<std::string_view> senhas;
    AcharSenhas(documento->Tudo(), senhas);
    const QByteArray& texto = documento->Texto();
    QByteArray semSenhas;
    qsizetype lugar = 0;
    for (const std::string_view senha : senhas) {
        const qsizetype inicio = senha.data() - texto.constData();
        semSenhas.append(texto.sliced(lugar, inicio - lugar)).append("***");
        lugar = inicio + qsizetype(senha.size());
    }
    return QString::fromUtf8(semSenhas.append(texto.sliced(lugar)));
}

} // namespace velvora::sat
