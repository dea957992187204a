// The choices that the documents' print layouts have in common.
#pragma once

namespace velvora::dfe {

enum TdfeTamanhoPapel { tpA4 };

enum TPosRecibo { prCabecalho, prRodape };

enum TDetFormato { tdetInteger, tdetMascara };

enum TdfePercentualTributos { ptValorProdutos, ptValorNF, ptPersonalizado };

enum TImprimirUnidQtdeValor { iuComercial, iuTributavel, iuComercialETributavel };

} // namespace velvora::dfe
