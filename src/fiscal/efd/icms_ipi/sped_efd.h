// Fills the registers of one EFD ICMS/IPI file. It lives for one run, and carries from block to block what they share:
// the inventory, the declared codes and the totals. The period's purchases and orders are walked once, a window at a
// time: block C is written as it is made, and block 0, which the others declare their participants and items in,
// is made and written last, ahead of them.
#pragma once

#include "fiscal/efd/agrupamento.h"
#include "fiscal/efd/cadastros.h"
#include "fiscal/efd/escrituracao.h"
#include "fiscal/efd/regras.h"
#include "fiscal/efd/saldos.h"
#include "sped/icms_ipi/sped_fiscal.h"
#include "store/posto/movimento_de_combustivel.h"

#include <deque>
#include <tuple>

namespace velvora::fiscal::icms_ipi {

using namespace sped::icms_ipi;
using sped::TVEVaIndMov;

class TSPED_EFD {
public:
    /// IPI's situation and the CFOP.
    using ChaveDoIpi = std::tuple<QString, QString>;

    explicit TSPED_EFD(const Escrituracao& escrituracao);

    QString Gera();

private:
    /// Block 0 lists the codes that these kinds of document declare in this order, each in the order of the
    /// documents and their items, and then those that the blocks declare as they use them.
    enum Fonte {
        VendasNumeradas,
        ComprasEscrituradas,
        ItensDasCompras,
        ItensDasVendas,
        ItensDasNotasManuais,
        ItensDasNotasDeConsumidor,
        ItensDosCupons,
        ItensDoInventario
    };

    static AberturaDoPeriodo Abertura(const Escrituracao& escrituracao);

    // bloco_0.cpp
    void DadosBloco_0();
    void Identificacao();
    void DeclaraNotasDeConsumidor();
    const QString& CodigoDoParticipante(const Documento& documento, std::optional<Ordem> ordem = {});

    // documentos.cpp
    void PercorreDocumentos();
    void Compra(const Documento& compra);
    void Pedido(const Documento& pedido);
    void DeclaraItens(const Documento& documento, Fonte fonte);
    void DeclaraItensDoCupom(const Documento& pedido);
    Contagem Andamento(const QString& etapa) const;

    // bloco_c_notas.cpp
    void DadosBloco_C();
    void Escoa();
    void Nota(const Documento& documento);
    void ItensDaNota(TRegistroC100& nota, const Documento& documento, double indice);
    void AnaliticoDaNota(TRegistroC100& nota, const Documento& documento, double indice);
    void Apura(Currency icms, bool saida);
    void ApuraSubstituicao(const Documento& documento, const QString& cfop, Currency st);

    /// A note declared cancelled, denied or unused: C100 with its identity alone.
    void NotaSemValores(const Documento& documento);

    // bloco_d.cpp
    void DadosBloco_D();

    // bloco_c_consumidor.cpp
    void ResumosDiariosDeNotas();
    void NotasDeConsumidor();
    void NotasManuais();
    TRegistroC350& NotaDeConsumidor(const Documento& documento, const Itens& itens);

    // bloco_c_ecf.cpp
    void Impressoras();
    void Totalizadores(TRegistroC405& reducao, const std::vector<Row>& totalizadores, const QString& caixa);
    void Cupons(TRegistroC405& reducao, const QString& caixa, int primeiroCoo);
    void SomaDoDia(const Documento& cupom);
    /// The ICMS analytic key: situation, CFOP and rate.
    using ChaveDoAnalitico = std::tuple<QString, QString, Currency>;
    void AnaliticoDaReducao(TRegistroC405& reducao, const QString& caixa,
                            const std::map<ChaveDoAnalitico, Item, std::less<>>& somas);

    // bloco_e.cpp
    void DadosBloco_E();
    void ApuracaoDoIcms();
    Currency Escrito(Currency valor) const;
    void ApuracaoDaSubstituicao();
    void Obrigacao(ObrigacaoARecolher& obrigacao, const QString& codigo, Currency valor) const;
    void ApuracaoDoIpi();
    Currency ConsolidaIpi(const QString& etapa, const std::map<std::tuple<QString, QString>, Item, std::less<>>& somas);

    // bloco_g.cpp
    Itens Bens() const;
    void DeclaraBens();
    void DeclaraContas();
    void DeclaraCentrosDeCusto();
    void DadosBloco_G();
    void DocumentoDoBem(TRegistroG125& bem, const Documento& compra);

    // bloco_h.cpp
    QDate DataDoInventario() const;
    void LevantaInventario();
    void DadosBloco_H();

    // bloco_1.cpp
    void DadosBloco_1();
    bool CombustivelDaEmpresa(int produto) const;
    static QSet<QString> BicosQueMoveram(const std::vector<posto::MovimentoDoCombustivel>& movimento);
    std::vector<Row> BombasDos(const QSet<QString>& bicos) const;
    Query BicosDa(const Row& bomba) const;
    void Bombas(const std::vector<Row>& bombas);

    /// A state's ST: retained on exits, and given back on returns.
    struct Saldo {
        Currency retido, devolvido;
    };
    struct Estocado {
        const Produto* produto;
        double quantidade;
    };
    /// A coupon item's situation, rate, product and unit.
    using ChaveDoVendido = std::tuple<QString, Currency, int, QString>;
    const Escrituracao& escrituracao_;
    const Periodo periodo_;
    const TVEVaIndPerfil perfil_;
    const bool escreveBlocoC_;
    const Documentos notasDeConsumidor_;

    TVEVaSPEDFiscal efd_;
    CadastrosDoArquivo<TRegistro0001> cadastros_;

    int documentosNaoEscritos_ = 0;
    std::vector<Estocado> inventario_;
    // Kept from the walk over the documents for the blocks after it. The fixed assets and the notes written by hand
    // are few; the rest are sums.
    std::deque<Documento> bens_;
    std::deque<Documento> notasManuais_;
    std::deque<Documento> transportes_; ///< the freight bills, for block D
    std::map<ChaveDoIpi, Item, std::less<>> ipiDasEntradas_, ipiDasSaidas_;
    std::map<std::pair<QString, QDate>, std::map<ChaveDoVendido, Item, std::less<>>>
        vendidosNoDia_; ///< by cash desk and day
    std::map<std::pair<QString, QDate>, std::map<ChaveDoAnalitico, Item, std::less<>>> analiticoDoDia_;
    QHash<int, QString> tanqueDoProduto_;
    // The ICMS of the analytic lines, as they are written.
    Currency debitos_;
    Currency creditos_;
    std::map<QString, Saldo> substituicaoPorUf_;
    // The credit balances that the period opens with, and those that its block E carries forward.
    const AberturaDoPeriodo abertura_;
    SaldosCredores fechamento_;
};

/// An order that records a consumer note written by hand.
bool EhNotaManual(const Documento& pedido);
/// The buyer's CPF or CNPJ; empty for a walk-in customer.
QString ConsumidorIdentificado(const Documento& documento);

} // namespace velvora::fiscal::icms_ipi
