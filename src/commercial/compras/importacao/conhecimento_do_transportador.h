// A carrier's CT-e on its way to becoming a purchase without items: reading the file and writing the purchase, which
// is left open.
#pragma once

#include "data/sql.h"
#include "dfe/cte/cte.h"

#include <map>

namespace velvora {

class Compras;

// Every CT-e of the file, in order: one, or several one after the other. Throws Recusa, reading none, unless each is
// well-formed XML with its date of issue and an access key that agrees with it, nothing but blanks, declarations and
// comments lies between them, and there is at least one; a CT-e OS, which carries passengers and no goods, is refused.
// Where `pastaDeSchemas` holds the published schemas, each CT-e is first held to them.
std::vector<cte::TCTe> LerConhecimentosDoTransportador(const QString& caminho);
std::vector<cte::TCTe> LerConhecimentosDoTransportadorComSchemas(const QString& caminho, const QString& pastaDeSchemas);

// Throws Recusa when a purchase already holds the CT-e's key, or another key of the same issuer, model, series and
// number.
void RecusaConhecimentoJaLancado(const Compras& compras, const cte::TCTe& cte);

// What of the CT-e would be cut to the purchase's columns (ColunasCortadas): empty for any CT-e that its reader takes,
// for the columns are as wide as the layout's fields.
QStringList ColunasCortadasDoConhecimento(const cte::TCTe& cte);

// Stores the CT-e of one file as new purchases, each in one insert. What they share is looked up once: the columns that
// a new purchase begins with, when a closed month is refused, and each carrier's name. The purchase that `compras`
// holds stays as it was: the caller opens a new one when it should become the current one.
class GravacaoDeConhecimentos {
public:
    // Throws Recusa as Compras::Incluir does.
    explicit GravacaoDeConhecimentos(Compras& compras);

    // Refuses a CT-e already imported, then writes it and answers the purchase's ID. The carrier that issued it goes
    // into the purchase's transport columns as well.
    int Importa(const cte::TCTe& cte, int fornecedor);

private:
    Compras& compras_;
    Params novaCompra_;
    std::map<int, Params> fornecedores_;
};

// One CT-e alone, as GravacaoDeConhecimentos stores it.
int ImportaConhecimento(Compras& compras, const cte::TCTe& cte, int fornecedor);

} // namespace velvora
