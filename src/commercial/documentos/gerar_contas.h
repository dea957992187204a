// The accounts receivable or payable that a document's payment form gives.
#pragma once

#include "shell/rotinas/documentos.h"

#include <vector>

namespace velvora {

// Whose accounts they are: an order's (receivable), a purchase's (payable) or a service order's.
struct OrigemDasContas {
    TipoConta tipo = TipoConta::Receber;
    int documento = 0;
    int ordemDeServico = 0;
};

struct Parcelamento {
    OrigemDasContas origem;
    int idContato = 0;
    QString contato;
    QString docContato = {};
    QDate dataBase;
    double total = 0;
    int parcelas = 0;
    QString prazos = {}; // days after the base date, as in "30/60/90"
};

// Throws Recusa when there is not even one instalment.
void ConfereParcelamento(const Parcelamento& parcelamento);
// The total in whole cents, shared out equally; the first instalment also takes the cents left over, so that
// 1249,90 in 3 is 416,64 + 416,63 + 416,63. `parcelas` is at least one.
std::vector<Currency> ValoresDasParcelas(double total, int parcelas);
// One account for each instalment of ValoresDasParcelas; all of them or none.
void Gerar_Contas(const Contexto& ctx, const Parcelamento& parcelamento);

// Keeps other workstations from settling the accounts until the transaction under way ends.
void TravaContas(const Contexto& ctx, const OrigemDasContas& origem);
void ExcluiContas(const Contexto& ctx, const OrigemDasContas& origem);

} // namespace velvora
