#include "sped/geracao.h"

#include "sped/registro.h"

namespace velvora::sped {

const Registro& Geracao::Acima(const std::type_info& tipo) const
{
    for (const Registro* registro : caminho_)
        if (typeid(*registro) == tipo)
            return *registro;
    throw std::logic_error(std::string(tipo.name()) + " is not above the register being written");
}

} // namespace velvora::sped
