#include "dfe/ibpt/ncms.h"

#include "base/arquivos.h"
#include "base/pagina_de_codigo.h"
#include "base/texto.h"
#include "dfe/net/http.h"

namespace velvora {

namespace {

constexpr int ultimoCapitulo = 98;
constexpr int digitosDoCapitulo = 2;

// An entry lies between these marks, with its code and description at fixed places.
constexpr QLatin1String inicioDaEntrada("codNCM.value=");
constexpr QLatin1String fimDaEntrada("</a>");
constexpr int posicaoDoCodigo = 12;
constexpr int digitosDoCodigo = 8;
constexpr int posicaoDaDescricao = 23;

} // namespace

void TVEVaNCMs::ListarNcms(const QString& codigoCapitulo)
{
    if (!codigoCapitulo.trimmed().isEmpty())
        return AcrescentarCodigos(LerPagina(codigoCapitulo.trimmed().left(digitosDoCapitulo)));
    for (int capitulo = 1; capitulo <= ultimoCapitulo; ++capitulo)
        AcrescentarCodigos(LerPagina(ZerosEsquerda(capitulo, digitosDoCapitulo)));
}

bool TVEVaNCMs::Validar(const QString& codigoNcm)
{
    return Consultar(codigoNcm) != nullptr;
}

QString TVEVaNCMs::DescricaoNcm(const QString& codigoNcm)
{
    const TVEVaNCM* ncm = Consultar(codigoNcm);
    return ncm ? ncm->DescricaoNcm : QString();
}

void TVEVaNCMs::SaveToFile(const QString& arquivo) const
{
    QString texto;
    for (const TVEVaNCM& ncm : NCMS)
        texto += ncm.CodigoNcm + ';' + ncm.DescricaoNcm + "\r\n";
    GravarArquivo(arquivo, Codificar(texto));
}

QString TVEVaNCMs::LerPagina(const QString& capitulo) const
{
    const QString consulta =
        QString("codigo=%1&codigoCapitulo=%1&codigoPosicao=&button=Exibir+NCMs").arg(net::CodificarParaUrl(capitulo));
    try {
        if (UrlConsulta.isEmpty())
            throw Erro("O endereço da consulta não foi configurado.");
        return net::ExigirSucesso(net::HttpGet(UrlConsulta + consulta, Conexao), UrlConsulta).Texto();
    } catch (const Erro& falha) {
        throw EVEVaNcmException("Erro ao consultar Ncm\r\n" + falha.Mensagem());
    }
}

void TVEVaNCMs::AcrescentarCodigos(QString pagina)
{
    for (const QString& linha : SepararLinhas(pagina.replace("&lt;", "<").replace("&gt;", ">\r\n"))) {
        const qsizetype marca = linha.indexOf(inicioDaEntrada);
        const qsizetype fim = linha.indexOf(fimDaEntrada);
        if (marca < 0 || fim < marca)
            continue;
        const QString entrada = linha.left(fim).mid(marca + inicioDaEntrada.size());
        if (!entrada.trimmed().isEmpty())
            NCMS.push_back(
                {entrada.mid(posicaoDoCodigo, digitosDoCodigo).trimmed(), entrada.mid(posicaoDaDescricao).trimmed()});
    }
}

const TVEVaNCM* TVEVaNCMs::Consultar(const QString& codigoNcm)
{
    ListarNcms(codigoNcm.left(digitosDoCapitulo));
    const auto ncm = std::ranges::find(NCMS, codigoNcm, &TVEVaNCM::CodigoNcm);
    return ncm == NCMS.end() ? nullptr : &*ncm;
}

} // namespace velvora
