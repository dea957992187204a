// Rates, payment forms, voucher types and report types. A table is in place only once it has been read whole.
#include "base/numeros.h"
#include "ecf/drivers/epson/epson.h"
#include "ecf/kit/posicoes.h"
#include "ecf/kit/tentativas.h"

namespace velvora::ecf {
namespace {

constexpr int ultimaPosicao = 20;
constexpr int tamanhoDaDescricao = 15;

} // namespace

void TVEVaECFEpson::CarregaAliquotas()
{
    aliquotas_.reset();
    TVEVaECFAliquotas aliquotas;
    CarregarPorGrupos(aliquotas, Enviar(Comando("0542")).Params, 3, [](const QByteArrayList& grupo) {
        const QString indice = Resposta(grupo[0]).Texto();
        return std::optional<TVEVaECFAliquota>({.Indice = indice,
                                                .Aliquota = Resposta(grupo[1]).Valor().ToDouble(),
                                                .Tipo = TributoDe(indice.isEmpty() ? QChar(' ') : indice.front()),
                                                .Total = Resposta(grupo[2]).Valor()});
    });
    aliquotas_ = aliquotas;
}

void TVEVaECFEpson::ProgramaAliquota(double aliquota, Tributo tipo, const QString&)
{
    Alterar(Comando("0540", tipo == Tributo::ISSQN ? "0001" : "0000").AddParamDouble(aliquota));
    CarregaAliquotas();
}

TVEVaECFAliquota* TVEVaECFEpson::AchaICMSAliquota(QString& aliquotaICMS)
{
    // The general search takes the first letter for a mark and drops it, but here it is part of the index.
    const QString inicio = aliquotaICMS.left(2);
    if (inicio == "SF" || inicio == "SN" || inicio == "SI")
        aliquotaICMS = inicio.right(1) + 'S';
    else if (inicio.startsWith('S', Qt::CaseInsensitive) || inicio.startsWith('T', Qt::CaseInsensitive))
        aliquotaICMS = 'T' + aliquotaICMS.left(3);

    TVEVaECFAliquota* aliquota = TVEVaECFClass::AchaICMSAliquota(aliquotaICMS);

    // There is one non-taxed totalizer of each kind, and it has no number.
    if (aliquotaICMS.startsWith('F') || aliquotaICMS.startsWith('I') || aliquotaICMS.startsWith('N'))
        aliquotaICMS.truncate(aliquotaICMS.mid(1, 1) == "S" ? 2 : 1);
    return aliquota;
}

int TVEVaECFEpson::QuantasFormasDePagamento()
{
    Resposta quantas;
    Tentar([&] { quantas = Enviar(Comando("0901")).Param(0); });
    return int(quantas.Inteiro(ultimaPosicao));
}

void TVEVaECFEpson::CarregaFormasPagamento()
{
    formasPagamento_.reset();
    const int quantas = QuantasFormasDePagamento();
    TVEVaECFFormasPagamento formas;
    const auto ler = [&](int posicao) -> std::optional<TVEVaECFFormaPagamento> {
        const auto forma = SalvoRecusa({"090C"}, [&] { return Enviar(Comando("050D").AddParamInteger(posicao)); });
        if (!forma)
            return std::nullopt;
        return TVEVaECFFormaPagamento{.Indice = QString::number(posicao),
                                      .Descricao = DecodificarPaginaDeCodigoECF(forma->Param(0).Bytes()),
                                      .PermiteVinculado = forma->Sim(1)};
    };
    CarregarPorPosicao(formas, ultimaPosicao, ler, quantas);
    formasPagamento_ = formas;
}

void TVEVaECFEpson::LerTotaisFormaPagamento()
{
    for (TVEVaECFFormaPagamento& forma : FormasPagamento())
        forma.Total = Enviar(Comando("0902").AddParamString(forma.Indice.toLatin1())).Param(1).Valor();
}

/// The first position belongs to cash, and is taken only when it is asked for.
int TVEVaECFEpson::PosicaoParaFormaDePagamento(const QString& pedida)
{
    if (const qint64 posicao = LerInteiro(pedida).value_or(0); posicao >= 1 && posicao <= ultimaPosicao)
        return int(posicao);
    for (int posicao = 2; posicao <= ultimaPosicao; ++posicao)
        if (!AchaFPGIndice(QString::number(posicao)))
            return posicao;
    throw EVEVaECFErro("Não há espaço para programar novas Formas de Pagamento");
}

void TVEVaECFEpson::ProgramaFormaPagamento(QString& descricao, bool permiteVinculado, const QString& posicao)
{
    const int escolhida = PosicaoParaFormaDePagamento(posicao);
    const QByteArray nome = Campo(descricao, tamanhoDaDescricao);
    Alterar(Comando("050C", permiteVinculado ? "0001" : "0000").AddParamInteger(escolhida).AddParamString(nome));
    descricao = DecodificarPaginaDeCodigoECF(nome);
    if (!formasPagamento_)
        return;
    const QString indice = QString::number(escolhida);
    std::erase_if(*formasPagamento_, [&](const TVEVaECFFormaPagamento& forma) { return forma.Indice == indice; });
    formasPagamento_->push_back({indice, descricao, permiteVinculado});
}

void TVEVaECFEpson::CarregaComprovantesNaoFiscais()
{
    comprovantesNaoFiscais_.reset();
    TVEVaECFComprovantesNaoFiscais comprovantes;
    const auto ler = [&](int posicao) -> std::optional<TVEVaECFComprovanteNaoFiscal> {
        const auto comprovante =
            SalvoRecusa({"0701"}, [&] { return Enviar(Comando("0902", "0001").AddParamInteger(posicao)); });
        if (!comprovante || comprovante->Params.size() < 3)
            return std::nullopt;
        return TVEVaECFComprovanteNaoFiscal{.Indice = QString::number(posicao),
                                            .Descricao = DecodificarPaginaDeCodigoECF(comprovante->Param(0).Bytes()),
                                            .Total = comprovante->Param(1).Valor(),
                                            .Contador = int(comprovante->Param(2).Inteiro())};
    };
    CarregarPorPosicao(comprovantes, ultimaPosicao, ler);
    comprovantesNaoFiscais_ = comprovantes;
}

void TVEVaECFEpson::ProgramaComprovanteNaoFiscal(QString& descricao, const QString&, const QString&)
{
    Alterar(Comando("0572").AddParamString(CodificarPaginaDeCodigoECF(descricao)));
    CarregaComprovantesNaoFiscais();
}

QString TVEVaECFEpson::NomeDoComprovante(const QString& descricao)
{
    return descricao.trimmed().toUpper() == "SUPRIMENTO" ? "FUNDO DE TROCO" : descricao;
}

TVEVaECFComprovanteNaoFiscal* TVEVaECFEpson::AchaCNFDescricao(const QString& descricao, bool buscaExata,
                                                              bool ignorarCase)
{
    return TVEVaECFClass::AchaCNFDescricao(NomeDoComprovante(descricao), buscaExata, ignorarCase);
}

void TVEVaECFEpson::CarregaRelatoriosGerenciais()
{
    relatoriosGerenciais_.reset();
    const auto quantos = int(Enviar(Comando("0901", "0002")).Param(0).Inteiro());
    TVEVaECFRelatoriosGerenciais relatorios;
    CarregarPorPosicao(relatorios, quantos, [&](int posicao) {
        const RespostaEpson relatorio = Enviar(Comando("0902", "0002").AddParamInteger(posicao));
        return std::optional<TVEVaECFRelatorioGerencial>(
            {.Indice = QString::number(posicao),
             .Descricao = DecodificarPaginaDeCodigoECF(relatorio.Param(0).Bytes()),
             .Contador = int(relatorio.Param(1).Inteiro())});
    });
    relatoriosGerenciais_ = relatorios;
}

void TVEVaECFEpson::ProgramaRelatorioGerencial(QString& descricao, const QString&)
{
    CarregaRelatoriosGerenciais();
    const QByteArray nome = Campo(descricao.trimmed(), tamanhoDaDescricao);
    descricao = DecodificarPaginaDeCodigoECF(nome);
    if (AchaRGDescricao(descricao, true))
        throw EVEVaECFErro("Relatório Gerencial (" + descricao + ") já existe.");
    Enviar(Comando("0570").AddParamString(nome.leftJustified(tamanhoDaDescricao)));
    CarregaRelatoriosGerenciais();
}

} // namespace velvora::ecf
