#include "ecf/drivers/virtual/memoria_ini.h"

#include "base/datas.h"
#include "base/ini.h"
#include "base/numeros.h"
#include "base/texto.h"
#include "ecf/kit/valor_em_texto.h"

namespace velvora::ecf {
namespace {

/// The fraction that the file keeps for money and quantities.
constexpr QStringView decimais = u"0.########";

using Cupom = TVEVaECFVirtualClassCupom;

// The layout, once for reading and writing

void Variaveis(auto& memoria, const auto& chave)
{
    auto& totais = memoria.Totais;
    chave("Estado", memoria.Estado);
    chave("NumCupom", memoria.NumCOO);
    chave("ChaveCupom", memoria.ChaveCupom);
    chave("NumGNF", memoria.NumGNF);
    chave("NumGRG", memoria.NumGRG);
    chave("NumCDC", memoria.NumCDC);
    chave("NumCER", totais.NumCER);
    chave("GrandeTotal", memoria.GrandeTotal);
    chave("VendaBruta", totais.VendaBruta);
    chave("NumCCF", memoria.NumCCF);
    chave("DiaMovimento", memoria.Dia);
    chave("HorarioVerao", memoria.Verao);
    chave("ReducoesZ", memoria.ReducoesZ);
    chave("LeiturasX", memoria.LeiturasX);
    chave("COOInicial", memoria.COOInicial);
    chave("COOFinal", memoria.COOFinal);
    chave("CuponsCancelados", totais.CuponsCancelados.Quantidade);
    chave("CuponsCanceladosTotal", totais.CuponsCancelados.Total);
    chave("CNFCancelados", totais.CNFCancelados.Quantidade);
    chave("CNFCanceladosTotal", totais.CNFCancelados.Total);
    chave("CuponsCanceladosEmAberto", totais.CuponsCanceladosEmAberto.Quantidade);
    chave("CuponsCanceladosEmAbertoTotal", totais.CuponsCanceladosEmAberto.Total);
    chave("TotalDescontos", totais.TotalDescontos);
    chave("TotalAcrescimos", totais.TotalAcrescimos);
    chave("Operador", memoria.Operador);
    chave("PAF", memoria.PAF);
    chave("NumSerie", memoria.NumSerie);
}

/// Each section, the least number of digits of its keys, and its entries.
void Listas(auto& memoria, const auto& lista)
{
    lista("Cupom_Items", 3, memoria.Cupom.Itens);
    lista("Cupom_Pagamentos", 2, memoria.Cupom.Pagamentos);
    lista("Cupom_Comprovantes_Nao_Fiscais", 2, memoria.Cupom.CNFs);
    lista("Cupom_Aliquotas", 2, memoria.Cupom.Aliquotas);
    lista("Formas_Pagamento", 2, memoria.FormasPagamento);
    lista("Relatorios_Gerenciais", 2, memoria.RelatoriosGerenciais);
    lista("Comprovantes_nao_Fiscais", 2, memoria.ComprovantesNaoFiscais);
    lista("Aliquotas", 2, memoria.Aliquotas);
}

auto Campos(Cupom::Item& item)
{
    return std::tie(item.Sequencia, item.Codigo, item.Descricao, item.Qtd, item.ValorUnit, item.DescAcres, item.Unidade,
                    item.CodDepartamento, item.AliqPos);
}

auto Campos(Cupom::Pagamento& pagamento)
{
    return std::tie(pagamento.PosFPG, pagamento.ValorPago, pagamento.Observacao);
}

auto Campos(Cupom::CNF& registro)
{
    return std::tie(registro.Sequencia, registro.PosCNF, registro.Valor, registro.Observacao);
}

auto Campos(Cupom::Aliquota& aliquota)
{
    return std::tie(aliquota.AliqPos, aliquota.AliqValor, aliquota.Total, aliquota.Rateio);
}

template <typename Valor>
void LerCampo(const QString& texto, Valor& campo)
{
    const std::optional<Valor> lido = ValorDeTexto<Valor>(texto);
    if (!lido)
        throw ErroDeConversao("Número inválido na memória do ECF Virtual: \"" + texto + '"');
    campo = *lido;
}

// Lines. The tables' entries have a text form of their own.

template <typename Entrada>
concept DeTabela = requires(Entrada entrada)
{
    entrada.AsString();
};

template <typename Entrada>
QString ParaLinha(Entrada entrada)
{
    if constexpr (DeTabela<Entrada>) {
        if constexpr (requires { entrada.Descricao; })
            entrada.Descricao = CampoDeLista(entrada.Descricao);
        return entrada.AsString();
    } else {
        QString linha;
        std::apply([&](const auto&... campo) { ((linha += CampoDeLista(ValorEmTexto(campo, decimais)) + '|'), ...); },
                   Campos(entrada));
        return linha;
    }
}

template <typename Entrada>
Entrada DeLinha(const QString& linha, int posicao)
{
    Entrada entrada;
    if constexpr (DeTabela<Entrada>) {
        entrada.SetAsString(linha);
    } else {
        if constexpr (requires { entrada.Sequencia; })
            entrada.Sequencia = posicao + 1;
        QStringList textos = linha.chopped(linha.endsWith('|') ? 1 : 0).split('|');
        // A rate's line may end before its share.
        if (std::same_as<Entrada, Cupom::Aliquota> && textos.size() == 3)
            textos << "0";
        auto campos = Campos(entrada);
        if (std::cmp_greater_equal(textos.size(), std::tuple_size_v<decltype(campos)>))
            std::apply([&](auto&... campo) { (LerCampo(textos.takeFirst(), campo), ...); }, campos);
    }
    return entrada;
}

} // namespace

QStringList ClasstoINI(const MemoriaDoEmulador& memoria)
{
    Ini ini;
    Variaveis(memoria, [&](const char* chave, const auto& valor) {
        ini.Escrever("Variaveis", chave, ValorEmTexto(valor, decimais));
    });
    ini.Escrever("Cupom", "DescontoAcrescimo", ValorEmTexto(memoria.Cupom.DescAcresSubtotal, decimais));
    // These two are only for whoever reads the file.
    ini.Escrever("Cupom", "Subtotal", ValorEmTexto(memoria.Cupom.SubTotal(), decimais));
    ini.Escrever("Cupom", "TotalPago", ValorEmTexto(memoria.Cupom.TotalPago(), decimais));
    Listas(memoria, [&](const QString& secao, int digitos, const auto& entradas) {
        for (int posicao = 0; const auto& entrada : entradas)
            ini.Escrever(secao, ZerosEsquerda(posicao++, digitos), ParaLinha(entrada));
    });
    return SepararLinhas(ini.Texto());
}

MemoriaDoEmulador INItoClass(const QStringList& conteudo, MemoriaDoEmulador atual)
{
    const Ini ini = Ini::DeTexto(conteudo.join('\n'));
    Variaveis(atual, [&]<typename Valor>(const char* chave, Valor& valor) {
        if (const std::optional<QString> texto = ini.Procurar("Variaveis", chave))
            valor = ValorDeTexto<Valor>(*texto).value_or(valor);
    });
    atual.Cupom.DescAcresSubtotal = LerCurrency(ini.Ler("Cupom", "DescontoAcrescimo")).value_or(0);
    Listas(atual, [&]<typename Lista>(const QString& secao, int digitos, Lista& entradas) {
        const QString fim = "*FIM*";
        entradas.clear();
        for (int posicao = 0;; ++posicao) {
            const QString linha = ini.Ler(secao, ZerosEsquerda(posicao, digitos), fim);
            if (linha == fim)
                break;
            entradas.push_back(DeLinha<typename Lista::value_type>(linha, posicao));
        }
    });
    for (int sequencia = 0; TVEVaECFAliquota & aliquota : atual.Aliquotas)
        aliquota.Sequencia = ++sequencia;
    return atual;
}

} // namespace velvora::ecf
