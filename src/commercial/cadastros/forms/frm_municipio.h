// Finds a municipality's IBGE code by its state and part of its name.
#pragma once

#include "ui/frm_padrao.h"

namespace velvora {

struct Contexto;
class TDmViduDad;

class TFrmMunicipio : public ui::TFrmPadrao {
public:
    /// The list of states starts on `uf`; a `cidade` is sought at once.
    explicit TFrmMunicipio(Contexto& ctx, const QString& uf = {}, const QString& cidade = {});

    /// Seven digits; empty when nothing was chosen.
    QString sCodCidade;
    /// The chosen municipality's name and state, so that a caller's boxes agree with its code.
    QString sNomeCidade, sUF;

private:
    void FormShow() override;
    void Localiza();

    ClientDataSet municipios_;
    ui::Controle* uf_ = nullptr;
    ui::Controle* cidade_ = nullptr;
    ui::Grade* lista_ = nullptr;
};

/// The seven digits of a row of `cod_mun_ibge`.
QString CodigoDoMunicipio(const Row& municipio);

/// What leaving a box for a city code does: an unknown code is refused, and an empty box opens the look-up on the
/// city and state already typed, whose choice fills all three boxes.
void ConfereCodigoDaCidade(TDmViduDad& dados, ui::Controle& codigo, ui::Controle& uf, ui::Controle& cidade);

} // namespace velvora
