#include "dfe/soap.h"

#include "dfe/erro.h"
#include "dfe/resposta_recebida.h"
#include "dfe/xml/documento_xml.h"
#include "dfe/xml/texto_xml.h"

#include <memory>
#include <vector>

namespace velvora::dfe {
namespace {

/// A letter of a name as this reading takes one: ASCII letters and digits, "_", "." and "-".
bool LetraDeNome(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '.' ||
           c == '-';
}

bool Branco(char c)
{
    return c == ' ' || (c >= '\t' && c <= '\r');
}

/// A start tag found in a text: its name as written, prefix and all, and where it ends.
struct Abertura {
    QByteArrayView nome;
    qsizetype fim = -1;
};

/// The first start tag, not closed in itself, of an element whose local name is that of `elemento` in any case,
/// under a prefix or none; none (`fim` < 0) when there is no such tag. One look at each "<", with no copy of the text.
Abertura ProcurarAbertura(QByteArrayView texto, QByteArrayView elemento)
{
    const QByteArrayView local = elemento.sliced(elemento.indexOf(':') + 1);
    for (qsizetype lugar = texto.indexOf('<'); lugar >= 0; lugar = texto.indexOf('<', lugar + 1)) {
        qsizetype fimDoNome = lugar + 1, doisPontos = -1;
        for (; fimDoNome < texto.size(); ++fimDoNome) {
            const char c = texto[fimDoNome];
            if (c == ':' && doisPontos < 0 && fimDoNome > lugar + 1)
                doisPontos = fimDoNome;
            else if (!LetraDeNome(c))
                break;
        }
        const qsizetype inicioDoLocal = doisPontos < 0 ? lugar + 1 : doisPontos + 1;
        if (texto.sliced(inicioDoLocal, fimDoNome - inicioDoLocal).compare(local, Qt::CaseInsensitive) != 0 ||
            fimDoNome == texto.size() || (texto[fimDoNome] != '>' && !Branco(texto[fimDoNome])))
            continue;
        // Its attributes hold no "<" or ">", and it ends at the first ">".
        const qsizetype fecho = texto.indexOf('>', fimDoNome), outra = texto.indexOf('<', fimDoNome);
        if (fecho < 0 || (outra >= 0 && outra < fecho) || texto[fecho - 1] == '/')
            continue;
        return {texto.sliced(lugar + 1, fimDoNome - lugar - 1), fecho + 1};
    }
    return {};
}

/// Where the element that begins at `abertura` closes, at "</"; -1 when it does not.
qsizetype PosicaoDoFechamento(QByteArrayView texto, const Abertura& abertura)
{
    const QByteArray fechamento = "</" + abertura.nome.toByteArray() + '>';
    return abertura.fim < 0 ? -1 : texto.indexOf(fechamento, abertura.fim);
}

/// Whether the text has the start of a web page: a DOCTYPE of HTML, or an html or body element, in any case.
bool TemPaginaDaWeb(QByteArrayView texto)
{
    const auto comeca = [](QByteArrayView resto, QByteArrayView inicio) {
        return resto.size() >= inicio.size() && resto.first(inicio.size()).compare(inicio, Qt::CaseInsensitive) == 0;
    };
    const auto terminaONome = [](QByteArrayView resto, qsizetype fim) {
        return fim < resto.size() && (resto[fim] == '>' || Branco(resto[fim]));
    };
    for (qsizetype lugar = texto.indexOf('<'); lugar >= 0; lugar = texto.indexOf('<', lugar + 1)) {
        QByteArrayView resto = texto.sliced(lugar + 1);
        if (comeca(resto, "!doctype") && resto.size() > 8 && Branco(resto[8])) {
            resto = resto.sliced(8);
            while (!resto.isEmpty() && Branco(resto.front()))
                resto = resto.sliced(1);
            if (comeca(resto, "html") && terminaONome(resto, 4))
                return true;
        } else if ((comeca(resto, "html") || comeca(resto, "body")) && terminaONome(resto, 4)) {
            return true;
        }
    }
    return false;
}

} // namespace

QByteArray ExigirRespostaSoap(const net::RespostaHttp& resposta, const QString& url)
{
    const auto falhar = [&](const QString& motivo) { throw net::ErroDeRede(motivo, resposta.Codigo); };
    const QByteArray& corpo = resposta.Corpo;
    if (resposta.Codigo != net::kHttpSucesso) {
        const QString falha = MotivoDaFalhaSoap(corpo);
        net::ExigirSucesso(falha.isEmpty() ? resposta : net::RespostaHttp{resposta.Codigo, {}, falha.toUtf8()}, url);
    }
    if (corpo.trimmed().isEmpty())
        falhar("O servidor enviou uma resposta vazia.");

    const Abertura envelope = ProcurarAbertura(corpo, "Envelope");
    if (envelope.fim >= 0 && PosicaoDoFechamento(corpo, envelope) < 0)
        falhar("A resposta do servidor chegou incompleta.");
    if (envelope.fim < 0 && TemPaginaDaWeb(corpo))
        falhar("O servidor respondeu com uma página da web em vez de um XML:\r\n" + resposta.Resumo());
    return corpo;
}

QByteArray SeparaDados(const QByteArray& resposta, const QByteArray& elemento)
{
    const Abertura abertura = ProcurarAbertura(resposta, elemento);
    const qsizetype fim = PosicaoDoFechamento(resposta, abertura);
    return fim < 0 ? QByteArray() : resposta.mid(abertura.fim, fim - abertura.fim);
}

QByteArray DocumentoDoResultado(const QByteArray& resultado)
{
    const QByteArray texto = resultado.trimmed();
    if (texto.startsWith("<![CDATA["))
        return RetornarConteudoEntre(texto, "<![CDATA[", "]]>");
    return texto.contains('<') ? texto : DesescaparDocumento(texto);
}

QString MotivoDaFalhaSoap(const QByteArray& resposta)
{
    QByteArray falha;
    try {
        falha = ResultadoDaResposta(resposta, {"Fault"}).resultado;
    } catch (const EVEVaDFeErro&) {
        return {};
    }
    return falha.isEmpty() ? QString() : MotivoDaFalhaLida(falha);
}

} // namespace velvora::dfe
