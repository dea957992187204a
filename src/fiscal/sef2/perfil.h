// The taxpayer's profile of SEF2's register 0030: seventeen questions, whose answers last in "REG_030.ini".
#pragma once

#include <QStringList>
#include <vector>

namespace velvora::sped::sef2 {
struct TRegistroSEF0030;
}

namespace velvora::fiscal {

struct IndicadorDoPerfil {
    QString chave; ///< in the file, and the caption too
    QStringList opcoes;
    int escolhida;
    void (*aplica)(sped::sef2::TRegistroSEF0030& registro, int escolhida);
};

struct PerfilSEF2 {
    /// A missing file, key or option leaves the usual answer.
    explicit PerfilSEF2(const QString& arquivo);

    void Grava(const QString& arquivo) const;
    void Preenche(sped::sef2::TRegistroSEF0030& registro) const;

    std::vector<IndicadorDoPerfil> indicadores;
};

} // namespace velvora::fiscal
