// The Sintegra file: lines of 126 positions in a fixed order of record types, closed by the totals of record 90.
// Fill the records, then call GeraArquivo once.
#pragma once

#include "sped/sintegra/registros.h"

#include <QHash>

namespace velvora::sped::sintegra {

enum TVersaoValidador {
    vv523, ///< all 60M lines come first, then all 60A, 60D and 60I
    vv524, ///< each 60M is followed by its own
};

/// Keeps the first record of each Codigo.
template <class R>
class ListaPorCodigo {
public:
    /// The position of the record with that code, new or not.
    size_t Add(const R& registro)
    {
        const qsizetype conhecidos = posicoes_.size();
        size_t& posicao = posicoes_[registro.Codigo];
        if (posicoes_.size() > conhecidos) {
            posicao = registros_.size();
            registros_.push_back(registro);
        }
        return posicao;
    }

    const std::vector<R>& Itens() const { return registros_; }

private:
    std::vector<R> registros_;
    QHash<decltype(R::Codigo), size_t> posicoes_;
};

/// The records that serve one file only.
struct ListasDoSintegra {
    std::vector<TRegistro50> Registros50;
    std::vector<TRegistro51> Registros51;
    std::vector<TRegistro53> Registros53;
    std::vector<TRegistro54> Registros54;
    std::vector<TRegistro55> Registros55;
    std::vector<TRegistro56> Registros56;
    std::vector<TRegistro60M> Registros60M;
    std::vector<TRegistro60A> Registros60A;
    std::vector<TRegistro60D> Registros60D;
    std::vector<TRegistro60I> Registros60I;
    std::vector<TRegistro60R> Registros60R;
    std::vector<TRegistro61> Registros61;
    std::vector<TRegistro61R> Registros61R;
    std::vector<TRegistro70> Registros70;
    std::vector<TRegistro71> Registros71;
    ListaPorCodigo<TRegistro74> Registros74;
    ListaPorCodigo<TRegistro75> Registros75;
    std::vector<TRegistro76> Registros76;
    std::vector<TRegistro77> Registros77;
    std::vector<TRegistro85> Registros85;
    std::vector<TRegistro86> Registros86;
    ListaPorCodigo<TRegistro88Ean> Registros88Ean;
    std::vector<TRegistro88C> Registros88C;
    std::vector<TRegistro88D> Registros88D;
    std::vector<TRegistro88E> Registros88E;
    std::vector<TRegistro88T> Registros88T;
    std::vector<TRegistro88SP02> Registros88SP02;
    std::vector<TRegistro88SP03> Registros88SP03;
    std::vector<TRegistro88STES> Registros88STES;
    std::vector<TRegistro88STITNF> Registros88STITNF;
};

class TVEVaSintegra : public ListasDoSintegra {
public:
    QString FileName;
    TVersaoValidador VersaoValidador = vv524;
    bool Informa88SME = false; ///< there were no entries in the period
    bool Informa88SMS = false; ///< there were no exits
    bool Informa88EAN = false;
    bool Informa88C = false;    ///< 88C, 88D, 88E and 88T
    bool InformaSapiMG = false; ///< 88SP02 and 88SP03

    // These keep their values from one file to the next. The last two are written when they have a name.
    TRegistro10 Registro10;
    TRegistro11 Registro11;
    TRegistro88EC Registro88EC;
    TRegistro88SF Registro88SF;

    /// Writes the file whole or not at all, and empties the lists. A bad record empties them too; a missing name
    /// or a disk that cannot be written leaves them for another try.
    void GeraArquivo();
    void LimparRegistros() { static_cast<ListasDoSintegra&>(*this) = {}; }
};

} // namespace velvora::sped::sintegra
