// Rates, non-taxed totalizers, payment forms, reports and voucher types, each read from one register.
#include "base/numeros.h"
#include "base/texto.h"
#include "ecf/drivers/escecf/escecf.h"
#include "ecf/kit/posicoes.h"
#include "ecf/kit/resposta.h"

namespace velvora::ecf {
namespace {

constexpr qsizetype tamanhoDaDescricao = 15;
constexpr quint8 programarAliquota = 81, programarForma = 84, programarComprovante = 85, programarRelatorio = 86;

/// Without accents, control bytes as blanks, and no longer than the printer keeps it.
QString AjustaDescricao(const QString& descricao)
{
    QString texto = TirarAcentos(descricao);
    for (QChar& letra : texto) {
        const char16_t codigo = letra.unicode();
        if (codigo != 0x08 && codigo != 0x0A && codigo != 0x0D && (codigo < 0x20 || codigo > 0x7E))
            letra = ' ';
    }
    return texto.left(tamanhoDaDescricao);
}

/// After the last one, unless the caller names the place.
int Posicao(const auto& lista, const QString& posicao)
{
    int proxima = 1;
    if (!lista.empty())
        proxima = int(LerInteiro(lista.back().Indice).value_or(qint64(lista.size()))) + 1;
    return posicao.trimmed().isEmpty() ? proxima : int(LerInteiro(posicao).value_or(proxima));
}

QString Texto(const QByteArray& campo)
{
    return QString::fromLatin1(campo);
}

} // namespace

void TVEVaECFEscECF::CarregaAliquotas()
{
    aliquotas_.reset();
    try {
        RetornaInfoECF("5");
    } catch (const EVEVaECFErro& erro) {
        if (!EhEpson() || erro.Codigo() != "02/01")
            throw;
    }
    TVEVaECFAliquotas aliquotas;
    CarregarPorGrupos(aliquotas, resposta_.Params, 4, [](const QByteArrayList& grupo) {
        const QString tipo = Texto(grupo[1]);
        const Tributo tributo = TributoDe(tipo.isEmpty() ? QChar(' ') : tipo.front());
        return std::optional<TVEVaECFAliquota>(
            {.Indice = QChar(char(tributo)) + Texto(grupo[0]),
             .Aliquota = LerInteiro(SomenteNumeros(Texto(grupo[2]))).value_or(0) / 100.0,
             .Tipo = tributo,
             .Total = Resposta(grupo[3]).Valor()});
    });
    aliquotas_ = aliquotas;
}

void TVEVaECFEscECF::ProgramaAliquota(double aliquota, Tributo tipo, const QString& posicao)
{
    const int lugar = Posicao(Aliquotas(), posicao);
    const QByteArray percentual = QByteArray::number(qint64(aliquota * 100 + 1e-9)).rightJustified(4, '0').left(4);
    Enviar(Comando(programarAliquota)
               .AddParamInteger(lugar)
               .AddParamString(QByteArray(1, char(tipo)))
               .AddParamString(percentual));
    CarregaAliquotas();
}

/// "T1" and "T01" are the index 01 of an ICMS rate.
TVEVaECFAliquota* TVEVaECFEscECF::AchaICMSAliquota(QString& aliquotaICMS)
{
    const QChar letra = aliquotaICMS.isEmpty() ? QChar() : aliquotaICMS.front();
    if (letra.toUpper() == 'T' || letra.toUpper() == 'S')
        aliquotaICMS = QString(2, letra) + aliquotaICMS.mid(1, 2).rightJustified(2, '0');
    return TVEVaECFClass::AchaICMSAliquota(aliquotaICMS);
}

void TVEVaECFEscECF::CarregaTotalizadoresNaoTributados()
{
    totalizadoresNaoTributados_.reset();
    RetornaInfoECF("6|0");
    TVEVaECFTotalizadoresNaoTributados totalizadores;
    CarregarPorGrupos(totalizadores, resposta_.Params, 2, [](const QByteArrayList& par) {
        const QString indice = Texto(par[0]);
        return std::optional<TVEVaECFTotalizadorNaoTributado>(
            {.Indice = indice,
             .Tipo = indice.contains('S') ? Tributo::ISSQN : Tributo::ICMS,
             .Total = Resposta(par[1]).Valor()});
    });
    totalizadoresNaoTributados_ = totalizadores;
}

void TVEVaECFEscECF::CarregaFormasPagamento()
{
    formasPagamento_.reset();
    RetornaInfoECF("14");
    TVEVaECFFormasPagamento formas;
    CarregarPorGrupos(formas, resposta_.Params, 3, [this](const QByteArrayList& grupo) {
        return std::optional<TVEVaECFFormaPagamento>({.Indice = Texto(grupo[0]),
                                                      .Descricao = DecodificarPaginaDeCodigoECF(grupo[1]),
                                                      .PermiteVinculado = grupo[2] == "1"});
    });
    formasPagamento_ = formas;
}

/// The printer writes "01" where the list may hold "1": the indices compare as numbers.
void TVEVaECFEscECF::LerTotaisFormaPagamento()
{
    TVEVaECFFormasPagamento& formas = FormasPagamento();
    RetornaInfoECF("7");
    for (qsizetype i = 0; i + 1 < resposta_.Params.size(); i += 2) {
        const qint64 indice = LerInteiro(Texto(resposta_.Params[i])).value_or(0);
        for (TVEVaECFFormaPagamento& forma : formas)
            if (LerInteiro(forma.Indice).value_or(-1) == indice)
                forma.Total = Resposta(resposta_.Params[i + 1]).Valor();
    }
}

void TVEVaECFEscECF::ProgramaFormaPagamento(QString& descricao, bool permiteVinculado, const QString& posicao)
{
    const int lugar = Posicao(FormasPagamento(), posicao);
    descricao = AjustaDescricao(descricao);
    Enviar(Comando(programarForma)
               .AddParamInteger(lugar)
               .AddParamString(CodificarPaginaDeCodigoECF(descricao))
               .AddParamInteger(permiteVinculado ? 1 : 0));
    CarregaFormasPagamento();
}

TVEVaECFFormaPagamento* TVEVaECFEscECF::AchaFPGDescricao(const QString& descricao, bool buscaExata, bool ignorarCase,
                                                         bool ignorarAcentos)
{
    return TVEVaECFClass::AchaFPGDescricao(AjustaDescricao(descricao), buscaExata, ignorarCase, ignorarAcentos);
}

void TVEVaECFEscECF::CarregaRelatoriosGerenciais()
{
    relatoriosGerenciais_.reset();
    RetornaInfoECF("13");
    TVEVaECFRelatoriosGerenciais relatorios;
    CarregarPorGrupos(relatorios, resposta_.Params, 2, [this](const QByteArrayList& par) {
        return std::optional<TVEVaECFRelatorioGerencial>(
            {.Indice = Texto(par[0]), .Descricao = DecodificarPaginaDeCodigoECF(par[1])});
    });
    relatoriosGerenciais_ = relatorios;
}

void TVEVaECFEscECF::LerTotaisRelatoriosGerenciais()
{
    RelatoriosGerenciais();
    RetornaInfoECF("2");
    for (qsizetype i = 0; i + 1 < resposta_.Params.size(); i += 2)
        if (TVEVaECFRelatorioGerencial* relatorio = AchaRGIndice(Texto(resposta_.Params[i])))
            relatorio->Contador = int(LerInteiro(Texto(resposta_.Params[i + 1])).value_or(0));
}

void TVEVaECFEscECF::ProgramaRelatorioGerencial(QString& descricao, const QString& posicao)
{
    const int lugar = Posicao(RelatoriosGerenciais(), posicao);
    descricao = AjustaDescricao(descricao);
    Enviar(Comando(programarRelatorio).AddParamInteger(lugar).AddParamString(CodificarPaginaDeCodigoECF(descricao)));
    CarregaRelatoriosGerenciais();
}

TVEVaECFRelatorioGerencial* TVEVaECFEscECF::AchaRGDescricao(const QString& descricao, bool buscaExata, bool ignorarCase)
{
    return TVEVaECFClass::AchaRGDescricao(AjustaDescricao(descricao), buscaExata, ignorarCase);
}

void TVEVaECFEscECF::CarregaComprovantesNaoFiscais()
{
    comprovantesNaoFiscais_.reset();
    RetornaInfoECF("12");
    TVEVaECFComprovantesNaoFiscais comprovantes;
    CarregarPorGrupos(comprovantes, resposta_.Params, 2, [this](const QByteArrayList& par) {
        return std::optional<TVEVaECFComprovanteNaoFiscal>(
            {.Indice = Texto(par[0]), .Descricao = DecodificarPaginaDeCodigoECF(par[1])});
    });
    comprovantesNaoFiscais_ = comprovantes;
}

void TVEVaECFEscECF::LerTotaisComprovanteNaoFiscal()
{
    ComprovantesNaoFiscais();
    RetornaInfoECF("3");
    for (qsizetype i = 0; i + 2 < resposta_.Params.size(); i += 3) {
        if (TVEVaECFComprovanteNaoFiscal* comprovante = AchaCNFIndice(Texto(resposta_.Params[i]))) {
            comprovante->Contador = int(LerInteiro(Texto(resposta_.Params[i + 1])).value_or(0));
            comprovante->Total = Resposta(resposta_.Params[i + 2]).Valor();
        }
    }
}

void TVEVaECFEscECF::ProgramaComprovanteNaoFiscal(QString& descricao, const QString& tipo, const QString& posicao)
{
    const int lugar = Posicao(ComprovantesNaoFiscais(), posicao);
    descricao = AjustaDescricao(descricao);
    Enviar(Comando(programarComprovante)
               .AddParamInteger(lugar)
               .AddParamString(CodificarPaginaDeCodigoECF(descricao))
               .AddParamString(tipo == "-" ? "S" : "E"));
    CarregaComprovantesNaoFiscais();
}

TVEVaECFComprovanteNaoFiscal* TVEVaECFEscECF::AchaCNFDescricao(const QString& descricao, bool buscaExata,
                                                               bool ignorarCase)
{
    return TVEVaECFClass::AchaCNFDescricao(AjustaDescricao(descricao), buscaExata, ignorarCase);
}

} // namespace velvora::ecf
