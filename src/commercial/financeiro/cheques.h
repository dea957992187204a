// The cheques that the shop has received, and the list of banks that they are drawn on.
#pragma once

#include "base/periodo.h"
#include "data/client_dataset.h"

namespace velvora {

struct Contexto;

enum class StatusCheque { ADepositar, Depositado, PreDatado, Compensado, Devolvido };

struct BancoDoCheque {
    QString codigo;
    QString nome;
};

struct FiltroDeCheques {
    enum class Busca { Cliente, Emitente };

    Periodo periodo;
    bool porCadastro = false; // otherwise the period is of the issue date
    StatusCheque status = StatusCheque::ADepositar;
    Busca busca = Busca::Cliente;
    QString comecoDoNome = {};

    Sql Consulta() const;
};

class Cheques {
public:
    explicit Cheques(Contexto& ctx);

    // Reopens CdsCheques on one cheque, or empty for 0, and answers whether it exists.
    bool Dados_Cheque(int id);
    // From "bancos.txt" beside the program, which is first written when it is missing.
    std::vector<BancoDoCheque> Bancos() const;

    ClientDataSet CdsCheques;
    // The id of the order that is open, or null. A new cheque belongs to it.
    std::function<Value()> PedidoEmCurso;

private:
    void NovoCheque();
    void AntesDeGravarCheque();

    Contexto& ctx_;
};

} // namespace velvora
