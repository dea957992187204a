#include "dfe/sat/rede.h"

#include "base/arquivos.h"
#include "base/pagina_de_codigo.h"
#include "base/texto.h"
#include "dfe/sat/escritor.h"
#include "dfe/xml/leiaute.h"

#include <QRegularExpression>

namespace velvora::sat {
namespace {

/// A name or a password, in which every accent and blank counts: it is only escaped.
void Credencial(const Leiaute& xml, const QByteArray& tag, QString& texto)
{
    if (xml.Lendo()) {
        const QByteArray elemento = xml.GrupoLido().Grupo(tag.toStdString()).Xml();
        texto = ResolverReferencias(DecodificarDetectando(RetornarConteudoEntre(elemento, ">", "</")));
    } else if (xml.Escrevendo() && !texto.isEmpty()) {
        const QByteArray recuo(xml.Gerador().Opcoes.TamanhoIdentacao, ' ');
        xml.Gerador().wTexto(recuo + '<' + tag + '>' + EscaparXml(texto).toUtf8() + "</" + tag + ">\r\n");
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
    *this = {};
    TLeitor leitor(xml);
    Descrever(Leiaute(leitor), *this);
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
    // An element that is never closed hides the rest of the text.
    static const QRegularExpression senha(R"((<(codigo|senha|proxy_senha)(?:\s[^>]*)?(?<!/)>).*?(</\2\s*>|\z))",
                                          QRegularExpression::CaseInsensitiveOption |
                                              QRegularExpression::DotMatchesEverythingOption);
    return DecodificarDetectando(xml).replace(senha, R"(\1***\3)");
}

} // namespace velvora::sat
