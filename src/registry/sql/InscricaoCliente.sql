select norda.so_numero(c.inscricao_estadual) inscricao_estadual
from norda_fin.cliente c
where norda.so_numero(c.cgc) = norda.so_numero(:CNPJ)
