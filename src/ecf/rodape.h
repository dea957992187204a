// What the rules of the PAF-ECF want printed at the foot of a coupon. The program fills it before the coupon closes,
// and the component prints and clears it.
#pragma once

#include "base/currency.h"
#include "ecf/texto_normalizado.h"

#include <vector>

namespace velvora::ecf {

struct TVEVaECFRodapeRestaurante {
    int ECF = 0, CER = 0, COO = 0;
    QString Mesa;
    bool Imprimir = false, ContaCliente = false;
};

struct TVEVaECFRodapeNotaLegalDF {
    bool ProgramaDeCredito = false;
    Currency ValorICMS, ValorISS;
    bool Imprimir = false;
};

/// The approximate tax burden.
struct TVEVaECFRodapeImposto {
    Currency ValorAproximado, ValorAproximadoFederal, ValorAproximadoEstadual, ValorAproximadoMunicipal;
    QString Fonte;
    QString Texto; ///< replaces the caption
    bool ModoCompacto = false;
    QString Chave;
};

struct TVEVARodapeAbastecimento {
    int Bico = 0;
    double EI = 0, EF = 0; ///< the nozzle's totalizer before and after
    double Volume = 0;
    bool Automatico = false, Manual = false;
};

struct TVEVARodapeAbastecimentos : std::vector<TVEVARodapeAbastecimento> {
    bool Imprimir = false;
};

/// Drops a leading "MD-5:", "MD5:" or "MD5".
QString SemRotuloMD5(const QString& texto);

struct TVEVaECFRodape {
    QString PreVenda, DavOs;
    TextoNormalizado<SemRotuloMD5> MD5;
    QString Dav, NF, Placa, QtdeKM;
    TVEVaECFRodapeRestaurante Restaurante;
    bool MinasLegal = false, CupomMania = false;
    TVEVaECFRodapeNotaLegalDF NotaLegalDF;
    bool ParaibaLegal = false;
    TVEVaECFRodapeImposto Imposto;
    TVEVARodapeAbastecimentos PostoCombustivel;

    /// The lines to print; none for an untouched record.
    QStringList Linhas() const;
    /// Forgets the document numbers and amounts. The digest, the vehicle, the fuellings and the switches stay.
    void Clear();
};

} // namespace velvora::ecf
