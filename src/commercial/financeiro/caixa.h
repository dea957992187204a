// The cash desk: one row for each day, from its opening to its closing, and the day's movements. Every write locks
// the day and looks at it again, so nothing enters a day that another workstation has closed.
#pragma once

#include "data/client_dataset.h"
#include "data/database_error.h"

#include <optional>

namespace velvora {

struct Contexto;

// caixa_mov.DC
namespace Direcao {
inline constexpr char Entrada[] = "C";
inline constexpr char Saida[] = "D";
} // namespace Direcao

struct MovimentoDeCaixa {
    QString historico;
    QString origem;
    QString direcao;
    Currency valor;
};

struct CaixaAberto {
    QString NomeOperador;
    QDate DataCaixa;
};

struct ResumoDoCaixa {
    Currency abertura;
    Currency receitas;
    Currency despesas;

    Currency Saldo() const { return abertura + receitas - despesas; }
};

struct ValoresPorMeio {
    Currency Dinheiro, Cartao, Cheque, Outros;
};

// Refuses a day that does not exist or is closed.
void ExigeDiaAberto(const Row& dia);
/// What the user is told of a write of the cash desk's that the database refused: the action's own words, what
/// happened, and that nothing of it was saved.
QString NaoGravado(const QString& falha, const QString& nadaGravado, const DatabaseError& erro);

class Caixa {
public:
    explicit Caixa(Contexto& ctx);

    // Each reopens its dataset and answers whether it has rows.
    bool Dados_Caixa(QDate abertura, bool somenteAberto = false);
    bool Dados_Caixa_Aberto();
    bool Dados_CaixaMov(QDate dia);

    bool ExisteDia(QDate abertura) const;
    // The latest day that this desk has left open, which need not be today.
    std::optional<CaixaAberto> VerificaCaixaAberto() const;
    // Writes to this desk's open day dated today, whatever the datasets show. Without one, answers false.
    bool Grava_MovCaixa(const MovimentoDeCaixa& movimento);
    // Whether this desk has opened and closed its day of today.
    bool FechadoHoje() const;
    // Closes the open day of that date (today, when absent) at its credits less its debits. Without one, does nothing.
    void GravaFechamentoCaixaDiario(QDate dia, const ValoresPorMeio& valores);

    // ---- The day that CdsCaixa shows.
    // A negative opening amount counts as none.
    ResumoDoCaixa Resumo() const;
    void RecusaSeJaAberto() const;
    // Saves the day being inserted in CdsCaixa.
    void GravaAbertura();
    // Refuses unless the day shown is today's and is still open.
    void ExigeCaixaDeHoje();
    // Saves the movement being inserted in CdsCaixaMov.
    void GravaLancamento();
    void Suprimento(Currency valor);
    void Sangria(Currency valor, const QString& motivo);
    // With the amount that was counted, which may differ from the balance.
    void Fecha(Currency valorContado);

    ClientDataSet CdsCaixa;
    ClientDataSet CdsCaixaMov; // new rows belong to the current row of CdsCaixa

private:
    void NovoDia();
    void NovoMovimento();
    void Lanca(const MovimentoDeCaixa& movimento);
    void TravaDiaAberto();
    void GravaFechamento(const Params& valores);

    Contexto& ctx_;
};

} // namespace velvora
